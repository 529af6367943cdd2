#include "common/helpers/Teksti.h"
#include "exchange/devices/IericuPreces.h"
#include "exchange/devices/SvaruEksporti.h"

#include "platform/core/Rounding.h"

namespace {

QString csPa(const QString& t, int w) {
    return t.rightJustified(w, QLatin1Char(' '));
}

// A scale number that can name a file of its own: letters and digits only.
bool csDerigs(const QString& n) {
    for (QChar c : n)
        if (!c.isLetterOrNumber()) return false;
    return true;
}

} // namespace

IericesDarbs BuvetCas(const PrecuSaraksts& s, const SvaruOpcijas& o,
                      const std::function<void(const QString&)>& zurnals) {
    std::vector<QByteArray> txt, pl2, pl3, pl4, pl5, plu6, pl6;
    QStringList sloti;
    std::vector<std::vector<QByteArray>> pa;
    QSet<QString> nederigi;
    const QString prefikss = o.prefikss.isEmpty() ? QStringLiteral("23") : o.prefikss;
    int nr = 0;
    for (const PrecuRinda& r : s.rindas) {
        ++nr;
        const QString a = s.teksts(r, QStringLiteral("ARTIKULS"));
        const bool gars = a.size() >= 10, garsTxt = a.trimmed().size() >= 10;
        const QString plu = gars ? a.mid(3, 4) : a.left(4), pluTxt = garsTxt ? a.mid(3, 4) : a.left(4);
        const QString plu4 = plu.leftJustified(4, QLatin1Char(' '));
        const QString cena = csPa(QString::number(core::moneyCents(r.PardCena.value_or(0))), 6);
        const QString kods = s.teksts(r, QStringLiteral("GRUP_KODS"));
        const QString grupa = kods.isEmpty() ? QStringLiteral("22") : kods;
        const double derd = s.skaitlis(r, QStringLiteral("DERDIENAS")) + (o.plus1Diena ? 1 : 0);
        const QString d3 = csPa(QString::number(VeselsPusUzPara(derd)), 3);
        const QString di = csPa(QString::number(VeselsPusUzPara(s.skaitlis(r, QStringLiteral("DERDIENAS"))) +
                                                (o.plus1Diena ? 1 : 0)),
                                3);
        const QString vards = s.teksts(r, QStringLiteral("GNOS")).leftJustified(56, QLatin1Char(' '), true);
        const QByteArray vards1257 = Teksts1257(vards), namec = ParkodetNo1257(vards1257);
        const auto t = [](const QString& x) { return Teksts1257(x); };

        txt.push_back(t(pluTxt + cena + grupa +
                        (garsTxt ? a.mid(3, 6) : a.left(4).leftJustified(4, QLatin1Char(' '))) + d3 +
                        QStringLiteral("   0")) +
                      namec.left(28) + namec.mid(28, 28));
        pl2.push_back(t((a.size() > 6 ? a.mid(4, 4) : IzlidzinatPaLabi(a, 4)) + QLatin1Char(' ')) +
                      namec.left(28) + ' ' + namec.mid(28, 28) +
                      t(QLatin1Char(' ') + cena + QLatin1Char(' ') + d3 + QStringLiteral("    0    ") +
                        (a.size() < 4 ? QStringLiteral("   ") : IzlidzinatPaLabi(a.mid(3, 3), 3)) +
                        (kods.isEmpty() ? QStringLiteral(" 22") : QLatin1Char(' ') + kods) +
                        IzlidzinatPaLabi(QString::number(nr), 4)));
        pl3.push_back(t(plu4 + cena + grupa +
                        (gars ? a.mid(3, 6) : a.left(6)).leftJustified(6, QLatin1Char(' '), true) + di +
                        QStringLiteral("   0   ")) +
                      namec);
        pl4.push_back(t(plu4 + cena + grupa + QStringLiteral("  ") + plu + di + QStringLiteral("   0   ")) +
                      namec);
        const QByteArray r5 =
            t(plu4 + cena + grupa + plu4 + QStringLiteral("  ") + di + QStringLiteral("   0   ")) + namec;
        pl5.push_back(r5);
        const QString svaruNr = s.teksts(r, QStringLiteral("SVARUNR")).trimmed();
        if (!svaruNr.isEmpty()) {
            if (!csDerigs(svaruNr)) {
                if (!nederigi.contains(svaruNr)) zurnals(svaruNr);
                nederigi.insert(svaruNr);
            } else {
                qsizetype i = sloti.indexOf(svaruNr);
                if (i < 0 && sloti.size() < 10) {
                    sloti << svaruNr;
                    pa.emplace_back();
                    i = sloti.size() - 1;
                }
                if (i >= 0) pa[size_t(i)].push_back(r5);
            }
        }
        plu6.push_back(
            t(s.teksts(r, QStringLiteral("ARTIKULS6")).left(4).leftJustified(4, QLatin1Char(' ')) + cena +
              (kods.isEmpty() ? QStringLiteral("    22  ")
                              : kods.leftJustified(6, QLatin1Char(' '), true) + QStringLiteral("  ")) +
              plu4 + di + QStringLiteral("   0   0V") + QString(11, QLatin1Char(' ')) + QLatin1Char('0') +
              QString(18, QLatin1Char(' '))) +
            vards1257);
        pl6.push_back(t(csPa(QString::number(nr), 4) + cena +
                        (kods.isEmpty() ? prefikss : kods.leftJustified(2, QLatin1Char(' '), true)) +
                        IzlidzinatPaLabi(a, 6) + di + QStringLiteral(" 0") + QStringLiteral(" 1")) +
                      vards1257);
    }
    IericesDarbs d;
    d.fails(QStringLiteral("UZSVARI.TXT"), IericesRindas(txt));
    d.fails(QStringLiteral("UZSVARI.PL2"), IericesRindas(pl2));
    d.fails(QStringLiteral("UZSVARI.PL3"), IericesRindas(pl3));
    d.fails(QStringLiteral("UZSVARI.PL4"), IericesRindas(pl4));
    d.fails(QStringLiteral("UZSVARI.PL5"), IericesRindas(pl5));
    d.fails(QStringLiteral("PLU6.PLU"), IericesRindas(plu6));
    d.fails(QStringLiteral("UZSVARI.PL6"), IericesRindas(pl6));
    for (qsizetype i = 0; i < sloti.size(); ++i)
        d.fails(QStringLiteral("UZSVARI") + sloti[i] + QStringLiteral(".PL4"), IericesRindas(pa[size_t(i)]));
    d.komanda(QStringLiteral("send_cas.bat"));
    return d;
}
