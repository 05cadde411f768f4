// The lock of a copy's destination folder, on every system: one run at a time holds a folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "copy/trava_destino.h"
#include "support/impressao_qt.h"

using namespace korvan;

namespace {

// A run that locked a folder not made yet still holds it once the folder exists, and however the
// folder's name is written (on Windows either separator).
TEST(trava_destino, pasta_feita_depois_continua_travada) {
    QTemporaryDir estado;
    QTemporaryDir dir;
    const std::shared_ptr<trava_arquivo> primeira =
        travar_pasta_destino(dir.filePath("Nova"), estado.path());
    ASSERT_TRUE(primeira);
    ASSERT_TRUE(QDir(dir.path()).mkdir("Nova"));
    for (const QString& mesma : {dir.filePath("Nova"), dir.filePath("Nova/"),
                                 QDir::toNativeSeparators(dir.filePath("Nova"))})
        EXPECT_FALSE(travar_pasta_destino(mesma, estado.path())) << mesma.toStdString();
    EXPECT_TRUE(travar_pasta_destino(dir.filePath("Outra"), estado.path()));
}

}  // namespace
