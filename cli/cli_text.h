#pragma once

#include <QCoreApplication>
#include <QString>
#include <initializer_list>
#include <string>

namespace zelvo::cli {

// zelvo-cli's own texts: written in English as CliText::tr("..."), and shown in the
// language that MessagesLanguage (messages_language.h) installs for the run.
class CliText {
  Q_DECLARE_TR_FUNCTIONS(CliText)
};

// text, in UTF-8, with %1, %2, … replaced by values as they stand: a file name or an
// argument keeps its own bytes, whatever their encoding.
std::string Fill(const QString& text, std::initializer_list<std::string> values = {});

}  // namespace zelvo::cli
