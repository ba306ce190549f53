#pragma once

#include <QString>
#include <stdexcept>

// The one exception type of the program: a message for the user and the engine's number.
class AppError : public std::runtime_error {
public:
    // The number of an amount or a sum beyond what an amount can hold.
    static constexpr int Overflow = 6;

    explicit AppError(const QString& message, int number = 0)
        : std::runtime_error(message.toStdString()), mMessage(message), mNumber(number) {}

    const QString& message() const { return mMessage; }
    int number() const { return mNumber; }

private:
    QString mMessage;
    int mNumber;
};
