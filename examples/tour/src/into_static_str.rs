use varic::IntoStaticStr;

#[allow(dead_code)]
#[derive(IntoStaticStr)]
#[varic(serialize_all = "snake_case", prefix = "token.")]
enum Token<'a> {
    Word(&'a str),
    #[varic(serialize = "num", serialize = "number")]
    Number(u64),
    EndOfInput,
}

// The name outlives the token and the text it borrows.
fn kind_of(text: String) -> &'static str {
    let token = Token::Word(&text);
    (&token).into()
}

pub fn show() {
    crate::section("IntoStaticStr");
    println!("from a reference: {:?}", kind_of(String::from("hello")));
    let by_value: &'static str = Token::Number(7).into();
    println!("from a value: {by_value:?}");
    println!("<&str>::from: {:?}", <&str>::from(Token::EndOfInput));
}
