#pragma once
// The shape shared by the list window's two small dialogs: a title band, one or two named text
// boxes, OK (the default button) and Cancel. OK is refused with a message while a box holds a
// ";", which would end the field there and shift the row's columns; the dialog then stays open
// with the texts as typed.

#include <QDialog>
#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;
class cabecalho_dialogo;
namespace korvan {
class interacao;
}  // namespace korvan

class dialogo_artista : public QDialog {
    Q_OBJECT

  public:
    // "campos" is the number of text boxes; "ui" shows the refusal, whose text is "recusa".
    dialogo_artista(int campos, korvan::interacao& ui, const QString& recusa,
                    QWidget* pai = nullptr);

    // The boxes with their labels, from the top.
    QVector<QLabel*> rotulos;
    QVector<QLineEdit*> caixas;

    cabecalho_dialogo* cabecalho;
    QPushButton* bt_ok;
    QPushButton* bt_cancel;

  public:
    void accept() override;

  private:
    korvan::interacao& ui_;
    QString recusa_;
};
