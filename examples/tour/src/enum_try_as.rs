use varic::EnumTryAs;

#[derive(Debug, EnumTryAs)]
#[allow(dead_code)]
enum Token {
    Number(i64),
    Word(String),
    Span(usize, usize),
    Newline,
}

pub fn show() {
    crate::section("EnumTryAs");
    let tokens = [
        Token::Number(42),
        Token::Word("hello".into()),
        Token::Span(3, 7),
        Token::Newline,
    ];
    for t in &tokens {
        println!(
            "{t:?}: try_as_number_ref = {:?}, try_as_span_ref = {:?}",
            t.try_as_number_ref(),
            t.try_as_span_ref()
        );
    }
    let mut word = Token::Word("tour".into());
    if let Some(text) = word.try_as_word_mut() {
        text.make_ascii_uppercase();
    }
    println!("after try_as_word_mut: {word:?}");
    let owned: Option<String> = word.try_as_word();
    println!("by value, consuming it: {owned:?}");
}
