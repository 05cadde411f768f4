#pragma once
// Text helpers shared by every area.

#include <QString>

namespace korvan {

// The text with only the letters A to Z lowered: how titles and file types are compared, so that
// accented and other letters keep their case on every system alike.
QString dobrar_a_z(const QString& texto);

}  // namespace korvan
