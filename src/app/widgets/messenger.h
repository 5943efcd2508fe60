#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace soramina {

// Tells the user about an error: a message box titled "エラーメッセージ" with the exclamation
// icon and an OK button only, closed before the call returns. Tests put a recorder in its place.
class Messenger
{
public:
    virtual ~Messenger() = default;
    virtual void showError(QWidget* owner, const QString& text) = 0;
};

class MessageBoxMessenger final : public Messenger
{
public:
    void showError(QWidget* owner, const QString& text) override;
};

// Keeps the errors instead of showing them, for runs without a user (the command-line tool).
class RecordingMessenger final : public Messenger
{
public:
    void showError(QWidget*, const QString& text) override { errors.push_back(text); }
    QStringList errors;
};

} // namespace soramina
