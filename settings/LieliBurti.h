#pragma once
#include <QValidator>

// Turns typed letters to upper case as they are typed (login names and web passwords).
class LieliBurti : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};
