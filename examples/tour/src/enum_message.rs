use varic::EnumMessage;

#[derive(Debug, EnumMessage)]
#[allow(dead_code)]
#[varic(serialize_all = "kebab-case")]
enum Failure {
    /// The server did not answer in time.
    #[varic(
        message = "Timed out",
        detailed_message = "No answer within 30 seconds"
    )]
    Timeout,
    /// The request was refused.
    /// Check your credentials.
    #[varic(message = "Refused", serialize = "denied")]
    AccessDenied { user: &'static str },
    #[varic(disabled)]
    Internal,
}

pub fn show() {
    crate::section("EnumMessage");
    for failure in [
        Failure::Timeout,
        Failure::AccessDenied { user: "ann" },
        Failure::Internal,
    ] {
        println!("{failure:?}");
        println!("  get_message()          = {:?}", failure.get_message());
        println!(
            "  get_detailed_message() = {:?}",
            failure.get_detailed_message()
        );
        println!(
            "  get_documentation()    = {:?}",
            failure.get_documentation()
        );
        println!(
            "  get_serializations()   = {:?}",
            failure.get_serializations()
        );
    }
}
