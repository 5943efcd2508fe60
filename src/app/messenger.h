#pragma once

#include <QString>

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

} // namespace soramina
