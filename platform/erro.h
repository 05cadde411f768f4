#pragma once
// The error that operations raise for a failure the user must be told about. The windows (or the
// global error report) show its text.

#include <QString>
#include <stdexcept>

namespace korvan {

class erro_korvan : public std::runtime_error {
  public:
    explicit erro_korvan(const QString& texto)
        : std::runtime_error(texto.toStdString()), texto_(texto) {}
    const QString& texto() const noexcept { return texto_; }

  private:
    QString texto_;
};

}  // namespace korvan
