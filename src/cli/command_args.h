#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace soramina {

// A number the user gives (a bar, a week, a display): decimal digits only, without a sign, a
// blank, a fraction or a leading zero, at most nine of them; nothing for any other text.
std::optional<int> PlainNumber(const QString& text);

// The arguments of one command: flags and options with a value ("--bar N" or "--bar=N") are
// taken out by name, in any order; what is left over is an error of the caller's.
class CommandArgs
{
public:
    explicit CommandArgs(QStringList args);

    bool takeFlag(const QString& name);
    // The option's value; nothing when the option is absent. An option without a value is
    // reported through missingValue().
    std::optional<QString> takeValue(const QString& name);

    bool missingValue() const { return missingValue_; }
    const QStringList& rest() const { return args_; }

private:
    QStringList args_;
    bool missingValue_ = false;
};

} // namespace soramina
