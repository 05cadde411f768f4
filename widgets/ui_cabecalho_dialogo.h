#pragma once
// The frame of the program's small dialogs: the title panel at the top (a white band with the
// title in bold and a line under it saying what the dialog does) and the row of buttons at the
// bottom.

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QPushButton;

class cabecalho_dialogo : public QFrame {
    Q_OBJECT

  public:
    explicit cabecalho_dialogo(QWidget* pai = nullptr);

    void definir(const QString& titulo, const QString& subtitulo);

    QLabel* titulo;
    QLabel* subtitulo;
};

// The dialogs' row of buttons: OK and Cancel at the right, with the dialogs' margins.
QHBoxLayout* linha_de_botoes(QPushButton* ok, QPushButton* cancelar);
