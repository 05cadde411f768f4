#pragma once
// The program's application object. Any exception that an operation did not catch and that
// escapes an event handler or a slot ends here: it is shown in one error box captioned with the
// program's name and the program keeps running.

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

// The text shown for an exception: erro_korvan -> its text, std::exception -> what(), anything
// else -> a fixed text.
QString texto_do_erro(const std::exception_ptr& erro);

class aplicacao_korvan : public QApplication {
    Q_OBJECT

  public:
    aplicacao_korvan(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;

    // Shows the error text; by default a modal error box. Tests put a recorder here.
    std::function<void(const QString&)> mostrar_erro;

  private:
    void relatar(const QString& texto);

    bool relatando_ = false;
};

// The default way of showing an error: a critical box with the program's caption.
void caixa_erro(const QString& texto);
