#include "exchange/devices/KasuEksporti.h"
#include "exchange/devices/SvaruEksporti.h"
#include "platform/core/NumberFormat.h"
#include "tests/exchange/devices/IericuTestaSaraksts.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Every file of an export against the kept one of tests/exchange/devices/zelta/<name>/
// (ZOVADE_ZELTA_RAKSTIT=1 writes them anew, to be read through before they are committed).
void Salidzinat(const QString& nosaukums, const IericesDarbs& d) {
    const QString mape = qEnvironmentVariable("ZOVADE_SOURCE_DIR") +
                         QStringLiteral("/tests/exchange/devices/zelta/") + nosaukums;
    const bool rakstit = qEnvironmentVariableIntValue("ZOVADE_ZELTA_RAKSTIT") == 1;
    if (rakstit) QDir().mkpath(mape);
    for (const auto& [vards, saturs] : d.faili) {
        QFile f(QDir(mape).filePath(vards));
        if (rakstit) {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(saturs);
            continue;
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        EXPECT_EQ(saturs, f.readAll()) << (nosaukums + QLatin1Char('/') + vards).toStdString();
    }
}

const QStringList kKolonnas{"ARTIKULS",    "ARTIKULS6",    "INOS",           "GNOS",
                            "GRUP_KODS",   "NODOKLIS",     "EXPSVARI",       "EXPSVARI2",
                            "GABALPRECE",  "BRUTOSVARS",   "DERDIENAS",      "SVARUNR",
                            "DIGI_UZLIME", "DEPOZITATARA", "ISDEPOZITATARA", "DEPOZITATARADAUDZUMS"};

// Weighed and counted goods, long Latvian names, label formats, shelf lives in days and in days and hours,
// a wide price, several scale lists.
PrecuSaraksts Preces() {
    PrecuSaraksts s = TestaSaraksts(
        kKolonnas,
        {{{"2300123", "123456", "Žāvēta desa", "Žāvēta ķīmija un ļoti gara nosaukuma daļa, kas neietilpst",
           "05", 21.0, "T", "T", "F", 0.015, 5.0, "1,3,", "2", "F", 1, 0.0},
          2.49},
         {{"4750000000012", "ABCDEF", "", "Piens 2,5% 1 l \"Rīga\"", "", 12.0, "F", "F", "T", 0.0, 2.12, "2",
           "", "F", 9, 2.0},
          12345.675},
         {{"77", "", "Ūdens", "Ūdens", "12", 5.0, "T", "F", "F", 0.2, 0.5, "11,", "x", "T", 1, 0.0}, 0.5}});
    s.rindas[0].PardCenas = {2.1, 2.05, std::nullopt, std::nullopt};
    return s;
}

PosNodalas Nodalas() {
    PosNodalas n;
    n.pvn = {{0, "9"}, {5, "4"}, {10, "14"}, {12, "15"}, {18, "1"}, {21, "11"}, {22, "16"}};
    n.depozits = "20";
    return n;
}

const Komentars kKomentars = [](const QString& a) {
    return a == QLatin1String("2300123")
               ? QStringLiteral("Uzglabāt vēsā vietā.\r\nSastāvs: cūkgaļa, sāls, "
                                "garšvielas un vēl daudz citu lietu, kas neietilpst rindā")
               : QString();
};

} // namespace

TEST(ZeltaFaili, EveryDeviceFileWithAPointAndAComma) {
    const PrecuSaraksts s = Preces();
    SvaruOpcijas o;
    o.svari[0] = o.svari[2] = true;
    o.plus1Diena = true;
    const auto irFails = [](const QString&) { return false; };
    for (const QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
        core::setDecimalSeparator(sep);
        const QString p = sep == QLatin1Char('.') ? QStringLiteral("punkts") : QStringLiteral("komats");
        Salidzinat(p + "/sams4", BuvetSams4(s, "1", 21));
        Salidzinat(p + "/quorion", BuvetQuorion(s, "1"));
        Salidzinat(p + "/chd5010", BuvetChd5010(s, "1", "23", false, Nodalas()));
        Salidzinat(p + "/chdecro", BuvetChdEcro({{&s, "1"}, {&s, "6"}}, "23", Nodalas(),
                                                [](int) { return QStringLiteral("1000"); }));
        Salidzinat(p + "/digi", BuvetDigi(s, o, kKomentars, irFails));
        SvaruOpcijas st = o;
        st.laiksStundas = true;
        Salidzinat(p + "/digi_stundas", BuvetDigi(s, st, kKomentars, irFails));
        Salidzinat(p + "/tec", BuvetTec(s, o));
        Salidzinat(p + "/bizerba_utf8", BuvetBizerba(s, o, kKomentars));
        SvaruOpcijas bz = o;
        bz.bizerbaKodejums = 1;
        Salidzinat(p + "/bizerba", BuvetBizerba(s, bz, kKomentars));
        Salidzinat(p + "/rongta", BuvetRongta(s, o, kKomentars));
        Salidzinat(p + "/cas", BuvetCas(s, o, [](const QString&) {}));
    }
    core::setDecimalSeparator(QLatin1Char('.'));
}
