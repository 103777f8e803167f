#include "platform/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace zelvo {

void NotifyDesktop(const std::string& summary, const std::string& body,
                   std::chrono::milliseconds wait,
                   const std::function<void(const std::string&)>& warn) {
  // Qt D-Bus registers the types of its replies only as it first needs them, while its
  // own thread may already be handing one on: registered before the bus is opened, no
  // "invalid type" warning can reach the user's terminal.
  qRegisterMetaType<QDBusMessage>();
  qRegisterMetaType<QDBusError>();
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage notify = QDBusMessage::createMethodCall("org.freedesktop.Notifications",
                                                       "/org/freedesktop/Notifications",
                                                       "org.freedesktop.Notifications", "Notify");
  notify << QString("Zelvo") << 0u << QString("org.zelvo.Zelvo") << QString::fromStdString(summary)
         << QString::fromStdString(body) << QStringList() << QVariantMap() << -1;
  const QDBusMessage reply = bus.call(notify, QDBus::Block, static_cast<int>(wait.count()));
  if (reply.type() == QDBusMessage::ErrorMessage) {
    warn("the desktop's notification service did not answer: " +
         reply.errorMessage().toStdString());
  }
}

}  // namespace zelvo
