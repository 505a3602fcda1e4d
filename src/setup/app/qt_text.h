// Turning the loader's texts (bytes from SETUPINF.INF or the defaults) into Qt strings.
#pragma once

#include <QString>
#include <QStringDecoder>
#include <string>

namespace kenmo::setup {

// UTF-8 when the bytes are valid UTF-8, else Latin-1 (older files are in a Windows code page).
inline QString toQString(const std::string& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (utf8.hasError())
    text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return text;
}

}  // namespace kenmo::setup
