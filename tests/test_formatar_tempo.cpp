// The elapsed time of a copy run.
#include <gtest/gtest.h>

#include "copy/formatar_tempo.h"
#include "support/impressao_qt.h"

using namespace korvan;

TEST(formatar_tempo, horas_minutos_segundos) {
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const QLocale eua(QLocale::English, QLocale::UnitedStates);
    struct caso {
        quint64 segundos;
        QLocale local;
        const char* esperado;
    };
    // Minutes and seconds always take two digits, hours at least two, with the locale's group
    // separator. Traced: 3661 s is 1 h 1 min 1 s, "01:01:01"; 3600000 s is 1000 h, "1.000" in
    // Brazil and "1,000" in the US.
    const caso casos[] = {
        {0, brasil, "00:00:00"},        {59, brasil, "00:00:59"},
        {3661, brasil, "01:01:01"},     {360000, brasil, "100:00:00"},
        {3599999, brasil, "999:59:59"}, {3600000, brasil, "1.000:00:00"},
        {3600000, eua, "1,000:00:00"},  {3600ull * 1234567, eua, "1,234,567:00:00"},
    };
    for (const caso& c : casos)
        EXPECT_EQ(formatar_tempo(c.segundos, c.local), QString(c.esperado)) << c.segundos;
}
