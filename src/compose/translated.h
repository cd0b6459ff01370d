#pragma once
// A sentence of a front end in its user's language: the English text, marked
// for lupdate where it is written (QT_TRANSLATE_NOOP with the same context),
// translated when the program installed a translation (the Studio does;
// velmora-print does not, and stays English), with the values filling %1,
// %2… in one pass, so that a value's own "%1" stays.
//
// Threads: any, once the program's translators are installed.
#include <QCoreApplication>
#include <QString>
#include <string>

namespace velmora {

template <typename... Values>
std::string Translated(const char* context, const char* text, const Values&... values) {
  const QString line = QCoreApplication::translate(context, text);
  if constexpr (sizeof...(Values) == 0) {
    return line.toStdString();
  } else {
    return line.arg(QString::fromStdString(values)...).toStdString();
  }
}

}  // namespace velmora
