#include "widgets/ui_lista_faixas.h"

#include <QAbstractItemView>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

QStringList caminhos_locais(const QMimeData* dados) {
    QStringList caminhos;
    if (!dados || !dados->hasUrls()) return caminhos;
    for (const QUrl& url : dados->urls())
        if (url.isLocalFile()) caminhos.append(url.toLocalFile());
    return caminhos;
}

}  // namespace

void delegado_faixas::initStyleOption(QStyleOptionViewItem* opcao,
                                      const QModelIndex& indice) const {
    QStyledItemDelegate::initStyleOption(opcao, indice);
    if (indice.column() == 0) opcao->displayAlignment = Qt::AlignCenter;
    opcao->textElideMode = indice.column() == 3 ? Qt::ElideMiddle : Qt::ElideRight;
}

alvo_soltar::alvo_soltar(QAbstractItemView* vista) : QObject(vista) {
    vista->setAcceptDrops(true);
    vista->viewport()->setAcceptDrops(true);
    vista->viewport()->installEventFilter(this);
}

bool alvo_soltar::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* e = static_cast<QDropEvent*>(evento);
            if (caminhos_locais(e->mimeData()).isEmpty()) return false;
            e->setDropAction(Qt::CopyAction);
            e->accept();
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(evento);
            const QStringList caminhos = caminhos_locais(e->mimeData());
            if (caminhos.isEmpty()) return false;
            e->setDropAction(Qt::CopyAction);
            e->accept();
            Q_EMIT arquivos_soltos(caminhos);
            return true;
        }
        default:
            return QObject::eventFilter(objeto, evento);
    }
}
