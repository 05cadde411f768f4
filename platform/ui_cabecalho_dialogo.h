#pragma once
// The title panel at the top of the program's small dialogs: a white band with the title in bold
// and a line under it saying what the dialog does.

#include <QFrame>

class QLabel;

class cabecalho_dialogo : public QFrame {
    Q_OBJECT

  public:
    explicit cabecalho_dialogo(QWidget* pai = nullptr);

    void definir(const QString& titulo, const QString& subtitulo);

    QLabel* titulo;
    QLabel* subtitulo;
};
