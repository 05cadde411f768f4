#pragma once
// A colour button: it shows the chosen colour and drops down a palette of common colours with an
// entry that opens the full colour chooser. The colour is a 24-bit red, green, blue value.

#include <QColor>
#include <QToolButton>
#include <functional>

class QAction;
class QMenu;

class botao_cor : public QToolButton {
    Q_OBJECT

  public:
    explicit botao_cor(QWidget* pai = nullptr);

    QColor cor() const { return cor_; }
    void definir_cor(const QColor& cor);
    // Text of the palette's entry that opens the full chooser.
    void definir_texto_mais_cores(const QString& texto);

    // The palette's colours, in order.
    static const QList<QColor>& paleta();

    // Runs the full colour chooser from the current colour; an invalid colour means it was
    // cancelled. Tests replace it.
    std::function<QColor(const QColor& atual, QWidget* dono)> escolher_cor;

    QMenu* menu_cores;
    QAction* mais_cores;

  Q_SIGNALS:
    void cor_alterada(const QColor& cor);

  private:
    void criar_paleta();
    void abrir_mais_cores();

    QColor cor_ = Qt::black;
};
