#pragma once
// The header band of the copy window: a light-blue vertical gradient with a thin border, the title
// in dark blue at the top left, the logo under it and a subtitle (simple HTML allowed) beside the
// logo.

#include <QWidget>

class QLabel;

class cabecalho_gradiente : public QWidget {
    Q_OBJECT

  public:
    explicit cabecalho_gradiente(QWidget* pai = nullptr);

    void definir(const QString& titulo, const QString& subtitulo);
    void definir_logo(const QPixmap& logo);

    QLabel* titulo;
    QLabel* subtitulo;
    QLabel* image_logo;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
};
