#include "window/toolkit/Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace Application {

void PrepareWindowSystem()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

QString Title()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void HandleException(const std::exception& error)
{
    QMessageBox box(QMessageBox::Critical, Title(), QString::fromUtf8(error.what()),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void Dispatch(const std::function<void()>& handler, const QObject* sender)
{
    if (handler) {
        try {
            handler();
        } catch (const std::exception& error) {
            HandleException(error);
        }
    }
    // A copy, so a hook that replaces itself does not destroy itself.
    if (const auto handled = OnHandled)
        handled(sender);
}

}
