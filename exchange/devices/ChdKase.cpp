/*
 * Turns price-list rows into the text files and the batch command that load two cash register
 * families. Both builders walk the rows in order, drop those without a positive numeric article or
 * price, and write a CSV line per code that chdKodi yields. The second builder takes several
 * passes over different article numbers into one goods file and adds a link file for deposit
 * packaging. Nothing is written to disk here: the result is a job object holding file contents and
 * a command.
 */
#include "common/helpers/Teksti.h"
#include "exchange/devices/IericuPreces.h"
#include "exchange/devices/KasuEksporti.h"

#include "platform/core/NumberFormat.h"

#include <cmath>

namespace {

// One qualifying row's records: the made-up barcode of a short weighed article first, then the article.
struct ChdIeraksts {
    QString kods;
    const PrecuRinda* r;
};

// A weighed article shorter than seven characters gets two codes. With prefix "23" and article
// "123" the first is "23" + "000123" + "00000", thirteen characters, and the plain article
// follows; a longer or unweighed article yields itself alone.
QStringList chdKodi(const PrecuSaraksts& s, const PrecuRinda& r, const QString& artikuls,
                    const QString& prefikss) {
    if (s.teksts(r, QStringLiteral("EXPSVARI")) == QLatin1String("T") && artikuls.size() < 7)
        return {prefikss + artikuls.rightJustified(6, QLatin1Char('0')) + QStringLiteral("00000"), artikuls};
    return {artikuls};
}

// Text that is no number, zero and negative numbers all disqualify the article, as does a missing
// or non-positive price. The builders dereference PardCena relying on this check.
bool chdDer(const QString& artikuls, const PrecuRinda& r) {
    const std::optional<double> n = core::parseNumber(artikuls);
    return !artikuls.isEmpty() && n && *n > 0 && r.PardCena && *r.PardCena > 0;
}

// A group that is not a positive whole number falls back to "1", so the column is never blank.
QString chdGrupa(const PrecuSaraksts& s, const PrecuRinda& r) {
    const QString g = s.teksts(r, QStringLiteral("GRUP_KODS"));
    bool ok = false;
    const int n = g.trimmed().toInt(&ok);
    return ok && n > 0 ? g : QStringLiteral("1");
}

QString chdNosaukums(const PrecuSaraksts& s, const PrecuRinda& r) {
    const QString n = s.teksts(r, QStringLiteral("INOS"));
    return n.isEmpty() ? s.teksts(r, QStringLiteral("GNOS")) : n;
}

double chdCena(const std::optional<double>& c) {
    return c.value_or(0);
}

QString chdPrefikss(const QString& p) {
    return p.isEmpty() ? QStringLiteral("23") : p;
}

} // namespace

IericesDarbs BuvetChd5010(const PrecuSaraksts& s, const QString& artikulaNr, const QString& prefikss,
                          bool attirit, const PosNodalas& n) {
    std::vector<QByteArray> rindas;
    QString ieprieks;
    for (const PrecuRinda& r : s.rindas) {
        const QString artikuls = RindasArtikuls(s, r, artikulaNr);
        // Repeats are recognised against the previous row alone, so equal articles are merged
        // where they stand next to each other.
        if (chdDer(artikuls, r) && artikuls != ieprieks) {
            const QString aste =
                QLatin1Char(',') + CentiTeksts(*r.PardCena) + QStringLiteral(",\"") +
                chdNosaukums(s, r).left(18) + QStringLiteral("\",") + chdGrupa(s, r) + QStringLiteral(",1,") +
                n.nodala(s.skaitlis(r, QStringLiteral("NODOKLIS"))) + QLatin1Char(',') +
                CentiTeksts(chdCena(r.PardCenas[0])) + QStringLiteral(",0,0,0,") +
                (s.teksts(r, QStringLiteral("EXPSVARI2")) == QLatin1String("T") ? QStringLiteral("1")
                                                                                : QStringLiteral("0")) +
                QStringLiteral(",0,0,0");
            for (const QString& kods : chdKodi(s, r, artikuls, chdPrefikss(prefikss)))
                rindas.push_back(Teksts1257(kods.left(13) + aste));
        }
        // Set for rows that did not qualify as well, so the first row of a run of equal articles
        // decides for the whole run.
        ieprieks = artikuls;
    }
    IericesDarbs d;
    d.fails(QStringLiteral("PLU.CSV"), IericesRindas(rindas));
    d.fails(QStringLiteral("command.run"),
            IericesRindas({attirit ? QByteArray("SEND5010_CLR_C.BAT") : QByteArray("SEND5010_C.BAT")}));
    d.komanda(attirit ? QStringLiteral("SEND5010_CLR.BAT") : QStringLiteral("SEND5010.BAT"));
    return d;
}

// The previous article is carried over from one pass to the next, so a pass that starts with the
// article the last one ended on does not repeat it.
IericesDarbs BuvetChdEcro(const std::vector<ChdEcroPass>& pasi, const QString& prefikss, const PosNodalas& n,
                          const std::function<QString(int)>& depozitaArtikuls) {
    std::vector<QByteArray> rindas, saites;
    QString ieprieks;
    for (const ChdEcroPass& p : pasi) {
        const PrecuSaraksts& s = *p.s;
        for (const PrecuRinda& r : s.rindas) {
            const QString artikuls = RindasArtikuls(s, r, p.artikulaNr);
            if (chdDer(artikuls, r) && artikuls != ieprieks) {
                // This flag says the row itself is packaging and takes its department from the
                // deposit setting; ISDEPOZITATARA below is the number of the packaging that
                // belongs to the row.
                const bool depozits0 = s.teksts(r, QStringLiteral("DEPOZITATARA")) == QLatin1String("T");
                bool vesels = true;
                const QString nodala = depozits0 ? QString::number(n.depozits.trimmed().toInt(&vesels))
                                                 : n.nodala(s.skaitlis(r, QStringLiteral("NODOKLIS")));
                // deposit packaging without a whole department number cannot be placed: the row is left out
                if (!vesels) {
                    ieprieks = artikuls;
                    continue;
                }
                // The name is cut to 20 characters first and its commas and quotes are replaced
                // afterwards, because either could end the quoted field early.
                const QString aste = QStringLiteral(",\"") +
                                     AizvietotBurtus(chdNosaukums(s, r).left(20), QStringLiteral(",\""),
                                                     QStringLiteral("_'")) +
                                     QStringLiteral("\",") + Apalots2(*r.PardCena) + QLatin1Char(',') +
                                     Apalots2(chdCena(r.PardCenas[0])) + QLatin1Char(',') +
                                     Apalots2(chdCena(r.PardCenas[1])) + QLatin1Char(',') + nodala +
                                     QLatin1Char(',') + chdGrupa(s, r) + QStringLiteral(",0,0,0");
                const int depozits = int(s.skaitlis(r, QStringLiteral("ISDEPOZITATARA")));
                QString saite;
                if (depozits > 1) {
                    const QString da = depozitaArtikuls(depozits);
                    // A blank or zero count still links the packaging once; a count of 3 appends
                    // its article three times to the link line.
                    const int reizes =
                        std::max(1, int(s.skaitlis(r, QStringLiteral("DEPOZITATARADAUDZUMS"))));
                    for (int i = 0; i < reizes; ++i)
                        saite += QLatin1Char(',') + da;
                }
                for (const QString& kods : chdKodi(s, r, artikuls, chdPrefikss(prefikss))) {
                    rindas.push_back(Teksts1257(kods.left(13) + aste));
                    if (depozits > 1) saites.push_back(Teksts1257(kods.left(13) + saite));
                }
            }
            ieprieks = artikuls;
        }
    }
    IericesDarbs d;
    d.fails(QStringLiteral("PLU.CSV"), IericesRindas(rindas));
    d.fails(QStringLiteral("linkedPlu.txt"), IericesRindas(saites));
    d.fails(QStringLiteral("command.run"), IericesRindas({"SENDCHD_ECRO_C.BAT"}));
    d.komanda(QStringLiteral("SENDCHD_ECRO.BAT"));
    return d;
}
