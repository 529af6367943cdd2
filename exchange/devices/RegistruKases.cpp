/*
 * Turns a price list into the goods files of two kinds of cash register. Both builders go through
 * the rows in order, leave out those whose code or price s4Der() refuses, turn the tax rate into
 * the register's own group digit and encode the result as a code page 1257 line. A set of finished
 * lines keeps repeats out while the first one holds its place. The returned job carries the file
 * and the command that goes with it.
 */
#include "exchange/devices/IericuPreces.h"
#include "exchange/devices/KasuEksporti.h"

#include "platform/core/NumberFormat.h"

#include <QSet>

#include <cmath>

namespace {

// The code of a row that a register takes: not empty, a number above 0, with a price above 0.
bool s4Der(const QString& kods, const PrecuRinda& r) {
    // Both builders dereference PardCena with no test of their own, so this check has to stay
    // ahead of any use of the price.
    const std::optional<double> n = core::parseNumber(kods);
    return !kods.isEmpty() && n && *n > 0 && r.PardCena && *r.PardCena > 0;
}

// INOS is taken first and GNOS only when it is empty. Commas become points because BuvetSams4()
// separates its fields with commas: "Siers, 45%" gives "Siers. 45%".
QString s4Nosaukums(const PrecuSaraksts& s, const PrecuRinda& r) {
    QString n = s.teksts(r, QStringLiteral("INOS"));
    if (n.isEmpty()) n = s.teksts(r, QStringLiteral("GNOS"));
    return n.replace(QLatin1Char(','), QLatin1Char('.'));
}

} // namespace

IericesDarbs BuvetSams4(const PrecuSaraksts& s, const QString& artikulaNr, double defPvn) {
    std::vector<QByteArray> rindas;
    QSet<QByteArray> bija;
    for (const PrecuRinda& r : s.rindas) {
        const QString kods = RindasArtikuls(s, r, artikulaNr);
        if (!s4Der(kods, r)) continue;
        const double pvn = s.skaitlis(r, QStringLiteral("NODOKLIS"));
        // The default rate is compared first, so it wins over the fixed ones: with defPvn 21, the
        // rates 21, 12, 5 and 0 give groups 1, 2, 4 and 3, but with defPvn 12 the rate 12 gives 1.
        const QString grupa = std::abs(pvn - defPvn) < 1e-9 ? QStringLiteral("1")
                              : std::abs(pvn - 12) < 1e-9   ? QStringLiteral("2")
                              : std::abs(pvn - 5) < 1e-9    ? QStringLiteral("4")
                                                            : QStringLiteral("3");
        QByteArray rinda = Teksts1257(kods + QLatin1Char(',') + CentiTeksts(*r.PardCena) +
                                      QStringLiteral(",\"") + s4Nosaukums(s, r).left(19) +
                                      QStringLiteral("\",1,1,0,") + grupa + QStringLiteral(",0, 0, 0, 0"));
        // the selection has a row per department that moved the goods: the register takes a goods
        // item's line once
        if (!bija.contains(rinda)) {
            // The set takes its copy before the line is moved from; in the other order it would
            // store an emptied line.
            bija.insert(rinda);
            rindas.push_back(std::move(rinda));
        }
    }
    IericesDarbs d;
    d.fails(QStringLiteral("plu.txt"), IericesRindas(rindas));
    d.fails(QStringLiteral("command.run"), IericesRindas({"SEND_C.BAT"}));
    d.komanda(QStringLiteral("SEND.BAT"));
    return d;
}

IericesDarbs BuvetQuorion(const PrecuSaraksts& s, const QString& artikulaNr) {
    std::vector<QByteArray> rindas;
    QSet<QByteArray> bija;
    for (const PrecuRinda& r : s.rindas) {
        QString kods = RindasArtikuls(s, r, artikulaNr);
        if (!s4Der(kods, r)) continue;
        // The prefix is added after the check, which therefore judges the bare code: 123 is tested
        // as 123 and sent as 2300123.
        if (s.teksts(r, QStringLiteral("EXPSVARI")) == QLatin1String("T"))
            kods.prepend(QStringLiteral("2300"));
        // The rate is rounded to a whole percent before it is matched, so 12.4 counts as 12. The
        // digits differ from those in BuvetSams4(): 12 is group 3 here.
        const int pvn = int(std::lround(s.skaitlis(r, QStringLiteral("NODOKLIS"))));
        const QString grupa = pvn == 0    ? QStringLiteral("4")
                              : pvn == 12 ? QStringLiteral("3")
                              : pvn == 5  ? QStringLiteral("5")
                                          : QStringLiteral("2");
        QByteArray rinda =
            Teksts1257(QStringLiteral("10000;") + kods + QStringLiteral(";\"") + s4Nosaukums(s, r) +
                       QStringLiteral("\";;") + grupa + QStringLiteral(";;;") + Cena00(*r.PardCena) +
                       QString(38, QLatin1Char(';')));
        if (!bija.contains(rinda)) {
            bija.insert(rinda);
            rindas.push_back(std::move(rinda));
        }
    }
    IericesDarbs d;
    d.fails(QStringLiteral("ToQurion.txt"), IericesRindas(rindas));
    d.komanda(QStringLiteral("SEND.BAT"));
    return d;
}
