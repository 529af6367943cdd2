/*
 * Turns the summed figures of one goods item into a printable line and decides whether that line
 * is printed. A form first builds the line, with or without levelling, then puts it through the
 * matching filter, and last formats its price and quantities as text. The functions keep no state,
 * and the summary form has its own pair because its rows hold transfers within received and sold.
 */
#include "reports/turnover/ApgrozijumaLinija.h"

#include "common/data/Valodas.h"
#include "platform/report/Format.h"

#include <cmath>

namespace {

bool Nulle(double v) {
    return std::fabs(v) < 0.001;
}

} // namespace

ApgrozijumaLinija VeidotApgrozijumaLiniju(const ApgrozijumaKolonnas& g, bool izlidzinat) {
    ApgrozijumaLinija l;
    l.k = g;
    double p = 0;
    if (izlidzinat) {
        const std::pair<double, double> videjas[] = {
            {g.S_IZRAKST, g.IZRAKST}, {g.S_PARV_NO, g.PARV_NO}, {g.S_PARV_UZ, g.PARV_UZ}, {g.S_ATGR, g.ATGR}};
        for (const auto& [s, q] : videjas)
            if (s != 0 && q != 0) {
                // Sold 4 for 10.00 gives 2.5, so an opening 6 becomes 15.00, a received 2 becomes
                // 5.00 and the closing amount is 15 + 5 - 10 = 10.00.
                p = s / q;
                break;
            }
        if (p != 0) {
            l.k.S_SAK_ATLIK = g.SAK_ATLIK * p, l.k.S_SANEMTS = g.SANEMTS * p, l.k.S_PARV_UZ = g.PARV_UZ * p;
            l.k.S_PARV_NO = g.PARV_NO * p, l.k.S_IZRAKST = g.IZRAKST * p, l.k.S_ATGR = g.ATGR * p;
        }
        // Has to stand before the closing sum, which would otherwise carry the amount of a
        // rounding remainder.
        if (Nulle(g.SAK_ATLIK)) l.k.S_SAK_ATLIK = 0;
        l.k.S_BEIG_ATLIK =
            l.k.S_SAK_ATLIK + l.k.S_SANEMTS + l.k.S_PARV_UZ - l.k.S_IZRAKST - l.k.S_PARV_NO + l.k.S_ATGR;
    }
    // Also reached when levelling found no price. It reads the figures as summed in `g` and sets
    // only the shown price, not the amounts.
    if (p == 0) {
        const std::pair<double, double> cenas[] = {{g.S_BEIG_ATLIK, g.BEIG_ATLIK},
                                                   {g.S_IZRAKST, g.IZRAKST},
                                                   {g.S_SANEMTS, g.SANEMTS},
                                                   {g.S_SAK_ATLIK, g.SAK_ATLIK},
                                                   {g.S_PARV_NO, g.PARV_NO},
                                                   {g.S_PARV_UZ, g.PARV_UZ},
                                                   {g.S_ATGR, g.ATGR}};
        // The first quantity above the threshold decides even if its amount is 0: a closing 5 for
        // 0.00 gives price 0, which prints as empty.
        for (const auto& [s, q] : cenas)
            if (std::fabs(q) > 0.0001) {
                p = s / q;
                break;
            }
    }
    l.cena = p;
    return l;
}

bool ApgrozijumaLinijaDrukajama(const ApgrozijumaLinija& l, bool ar0Nedrukat, bool tikai0Apgrozijums) {
    const ApgrozijumaKolonnas& k = l.k;
    // Amounts count as well as quantities, so a line with no units but an amount of 0.50 is still
    // printed.
    if (ar0Nedrukat)
        return !(Nulle(k.SAK_ATLIK) && Nulle(k.SANEMTS) && Nulle(k.PARV_UZ) && Nulle(k.PARV_NO) &&
                 Nulle(k.IZRAKST) && Nulle(k.ATGR) && Nulle(k.BEIG_ATLIK) && Nulle(k.S_SAK_ATLIK) &&
                 Nulle(k.S_SANEMTS) && Nulle(k.S_PARV_UZ) && Nulle(k.S_PARV_NO) && Nulle(k.S_IZRAKST) &&
                 Nulle(k.S_ATGR) && Nulle(k.S_BEIG_ATLIK));
    if (tikai0Apgrozijums)
        return Nulle(k.SANEMTS) && Nulle(k.PARV_UZ) && Nulle(k.PARV_NO) && Nulle(k.IZRAKST) &&
               Nulle(k.ATGR) && Nulle(k.S_SANEMTS) && Nulle(k.S_PARV_UZ) && Nulle(k.S_PARV_NO) &&
               Nulle(k.S_IZRAKST) && Nulle(k.S_ATGR);
    return true;
}

QString ApgrozijumaCenasTeksts(double cena) {
    if (cena > 0 && cena < 100000) return QString::asprintf("%10.3f", cena).trimmed();
    return {};
}

QString OptimizetoJautajums() {
    return TranslateLine(QStringLiteral("TPrApgrAtlikZurn"), QStringLiteral("QuickRep1BeforePrintQ1"),
                         QStringLiteral("Vai izmantot optimizētos atlikumus ?"));
}

QString DaudzumaTeksts(double v, const QString& maska) {
    const QString t = rep::formatNumber(v, maska);
    bool ok = false;
    const double atpakal = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && atpakal == 0 ? QString() : t;
}

ApgrozijumaLinija VeidotSummarasLiniju(const ApgrozijumaKolonnas& g, bool izlidzinat) {
    ApgrozijumaLinija l;
    l.k = g;
    // The price stays 0 here; unlike VeidotApgrozijumaLiniju, no price is looked for without
    // levelling.
    if (!izlidzinat) return l;
    double p = 0;
    if (g.S_IZRAKST != 0 && g.IZRAKST != 0)
        p = g.S_IZRAKST / g.IZRAKST;
    else if (g.S_ATGR != 0 && g.ATGR != 0)
        p = g.S_ATGR / g.ATGR;
    if (p != 0)
        l.k.S_SAK_ATLIK = g.SAK_ATLIK * p, l.k.S_SANEMTS = g.SANEMTS * p, l.k.S_IZRAKST = g.IZRAKST * p,
        l.k.S_ATGR = g.ATGR * p;
    if (Nulle(g.SAK_ATLIK)) l.k.S_SAK_ATLIK = 0;
    // Transfers have no terms of their own, as SalocitSummarai has already added them to received
    // and sold.
    l.k.S_BEIG_ATLIK = l.k.S_SAK_ATLIK + l.k.S_SANEMTS - l.k.S_IZRAKST + l.k.S_ATGR;
    l.cena = p;
    return l;
}

bool SummarasLinijaDrukajama(const ApgrozijumaKolonnas& g, bool ar0Nedrukat, bool tikai0Apgrozijums) {
    if (ar0Nedrukat)
        return !(Nulle(g.SAK_ATLIK) && Nulle(g.SANEMTS) && Nulle(g.IZRAKST) && Nulle(g.ATGR) &&
                 Nulle(g.BEIG_ATLIK) && Nulle(g.S_SAK_ATLIK) && Nulle(g.S_SANEMTS) && Nulle(g.S_IZRAKST) &&
                 Nulle(g.S_ATGR) && Nulle(g.S_BEIG_ATLIK));
    if (tikai0Apgrozijums)
        return Nulle(g.SANEMTS) && Nulle(g.IZRAKST) && Nulle(g.ATGR) && Nulle(g.BEIG_ATLIK) &&
               Nulle(g.S_SAK_ATLIK) && Nulle(g.S_SANEMTS) && Nulle(g.S_IZRAKST) && Nulle(g.S_ATGR);
    return true;
}
