// The bytes done and the time left that the copy window shows while a run goes.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "copy/andamento_copia.h"

using namespace korvan;

TEST(andamento_copia, bytes_feitos_e_tempo_restante) {
    QTemporaryDir dir;
    plano_copia plano;
    const std::pair<const char*, int> arquivos[] = {{"a", 1000}, {"b", 3000}, {"c", 0}};
    for (const auto& [nome, tamanho] : arquivos) {
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(tamanho, 'x'));
        plano.append({f.fileName(), "/m/" + QString(nome), "001"});
    }
    plano.append({dir.filePath("sumiu"), "/m/sumiu", "004"});  // counts nothing
    const andamento_copia andamento(plano);
    EXPECT_EQ(andamento.total(), 4000);
    EXPECT_EQ(andamento.feitos(0), 0);
    EXPECT_EQ(andamento.feitos(1), 1000);
    EXPECT_EQ(andamento.feitos(9), 4000);
    // 1000 bytes in 2 s: the 3000 left take 6 s more.
    EXPECT_EQ(andamento.restante(1, 2000), 6u);
    EXPECT_FALSE(andamento.restante(0, 2000)) << "no pace before the first bytes";
    EXPECT_FALSE(andamento.restante(2, 2000)) << "nothing left";
    EXPECT_EQ(andamento_copia().total(), 0);
}
