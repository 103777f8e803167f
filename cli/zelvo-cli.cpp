// zelvo-cli: the diary of telephone-call minutes from the command line, beside the window
// and on the same diary file.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <exception>
#include <iostream>
#include <memory>

#include "cli/dispatch.h"
#include "core/form1_layout.h"
#include "platform/descriptor_output.h"
#include "platform/desktop_notification.h"
#include "platform/env.h"
#include "platform/exe_path.h"
#include "platform/section_format_rules.h"
#include "platform/system_clock.h"
#include "platform/user_locale.h"

int main(int argc, char* argv[]) {
  using namespace zelvo;
  try {
    // Latin-1 keeps every byte: a file name in any encoding names the same file.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLatin1(argv[i]);
    // It holds the translations of the messages.
    QCoreApplication application(argc, argv);
    const SystemClock clock;
    const std::unique_ptr<Env> files = NewPosixEnv(kLockWait, "zelvo-cli");
    DescriptorOutput out_buffer(1);
    std::ostream out(&out_buffer);
    return cli::RunZelvoCli(
        arguments, cli::CliServices{
                       clock, UserSectionFormatRules(), ExecutableDirectory() + "Zelvo.ini", *files,
                       out, std::cerr, UserLocaleName("LC_MESSAGES"),
                       FirstDayOfWeekOfLocale(UserLocaleName("LC_TIME")),
                       [&out_buffer] { return out_buffer.Failure(); },
                       [&files](const std::string& warning) {
                         NotifyDesktop(kApplicationTitle, warning, std::chrono::milliseconds{1000},
                                       [&files](const std::string& why) { files->Warn(why); });
                       }});
  } catch (const std::exception& error) {
    std::cerr << "zelvo-cli: " << error.what() << "\n";
    return 1;
  }
}
