#include "widgets/estilo_programa.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

#include "widgets/ui_icones.h"

namespace {

class estilo_programa : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap figura, const QStyleOption* opcao,
                       const QWidget* widget) const override {
        if (figura != SP_ToolBarHorizontalExtensionButton &&
            figura != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(figura, opcao, widget);
        // The option and the widget may be gone by the time it is drawn; the style may be too.
        const QPointer<QStyle> base = baseStyle();
        return icone_adiado([base, figura] {
            return base ? base->standardIcon(figura, nullptr, nullptr) : QIcon();
        });
    }
};

}  // namespace

QStyle* novo_estilo_programa() {
    // The style the application chose (the desktop's, or one named on the command line).
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    return new estilo_programa(base);
}
