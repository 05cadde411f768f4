#pragma once
// Reading the small files that the program is configured by (the settings file, the language
// files) whole and safely. Their paths come from the user's folders and may name anything: a FIFO
// would block every command that reads it, and a link to a device such as /dev/zero would read
// until memory runs out. So only a regular file is read, it is opened without blocking, and a file
// larger than the limit is refused.

#include <QByteArray>
#include <QString>
#include <optional>

namespace korvan {

// A settings or language file is a few kilobytes; anything past this is not one of ours.
constexpr qint64 limite_arquivo_configuracao = qint64(1) << 20;

// The bytes of the file, or nothing when it is missing, is not a regular file, cannot be read or
// holds more than "limite" bytes; "erro" then receives the reason. Paths of the program's own
// resources (":/...") are read as they are.
std::optional<QByteArray> ler_arquivo_regular(const QString& caminho, qint64 limite,
                                              QString* erro = nullptr);

}  // namespace korvan
