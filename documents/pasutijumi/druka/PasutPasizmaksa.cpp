/*
 * Works out what the lines of one order cost and, as a separate step, writes that cost back as
 * prices. The calculation goes over the lines twice: the first pass collects amounts, excise and
 * the order's total, the second shares packaging tax and transport out by that total. The
 * write-back works from the finished result and calculates no cost itself, so nothing changes in
 * the prices until the caller passes that result on.
 */
#include "documents/pasutijumi/druka/PasutPasizmaksa.h"
#include "platform/core/Clock.h"

#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

namespace {

// Index i stands for the same material here, in kLikmes and in the rate, weight and tax arrays, so
// both lists must keep one order. These names are also spliced into column names, such as
// DRN_STIKLS and DRN_STIKLS_PRECE.
const char* const kMaterialuKolonnas[PasizmaksasMaterialuSkaits] = {"STIKLS", "PLASTMASA", "METALS", "PAPIRS",
                                                                    "KOKS"};
const char* const kLikmes[PasizmaksasMaterialuSkaits] = {"LIKME_STIKLS", "LIKME_PLASTMASA", "LIKME_METALS",
                                                         "LIKME_PAPIRS_KOMPON", "LIKME_KOKSNE"};

} // namespace

PasizmaksasAprekins AprekinatPasizmaksu(db::Connection& c, int pasutijums, int rezims) {
    std::array<double, PasizmaksasMaterialuSkaits> likmes{};
    {
        db::Query q(c,
                    QStringLiteral("SELECT LIKME_STIKLS, LIKME_PLASTMASA, LIKME_METALS, LIKME_PAPIRS_KOMPON, "
                                   "LIKME_KOKSNE FROM N_ISI2"));
        q.open();
        // With no row in N_ISI2 the rates stay 0, and so do the tax shares.
        if (!q.eof())
            for (int i = 0; i < PasizmaksasMaterialuSkaits; ++i)
                likmes[size_t(i)] = q.field(QString::fromLatin1(kLikmes[i])).asDouble();
    }
    // VAT is divided out of the sale price: 12.10 at 21 % gives 10.00, and a null rate counts as
    // 0. The expression goes into the query twice, so SUMMA is the quantity times the unrounded
    // price.
    const QString cena = rezims == 1
                             ? QStringLiteral("O_PASPRC.CENA")
                             : QStringLiteral("N_KLPREC.PARDCENA3/(1+COALESCE(N_KLPREC.NODOKLIS,0)/100)");
    QString drn;
    for (const char* m : kMaterialuKolonnas)
        drn += QStringLiteral("O_PASPAV.DRN_%1, O_PASPAV.DRN_%1_PRECE, ").arg(QLatin1String(m));
    db::Query q(
        c, QStringLiteral("SELECT O_PASPAV.NR_PAVADZ, O_PASPAV.DATUMS, N_KLIENT.GNOS KLIENTS, O_PASPRC.ISN "
                          "ISPASPRC, N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, O_PASPRC.DAUDZUMS, ") +
               cena + QStringLiteral(" CENA, O_PASPRC.DAUDZUMS*") + cena + QStringLiteral(" SUMMA, ") + drn +
               QStringLiteral("O_PASPAV.TRANSP_IZM, O_PASPAV.PIEGADPIRCEJS, O_PASPAV.ISNODALA, "
                              "N_KLPREC.AKCIZNOD, N_KLPREC.ALKOHOLS, N_KLPREC.LITRAZA, N_KLPREC.NODOKLIS, "
                              "O_PASPRC.ISPRECE FROM O_PASPAV JOIN O_PASPRC ON O_PASPAV.ISN = "
                              "O_PASPRC.ISPASPAV JOIN N_KLPREC ON O_PASPRC.ISPRECE = N_KLPREC.ISN JOIN "
                              "N_KLIENT ON O_PASPAV.ISKLIENT = N_KLIENT.ISN WHERE O_PASPRC.ISPASPAV = "
                              ":ISPASPAV ORDER BY O_PASPRC.ISN"));
    q.setParam(u"ISPASPAV", pasutijums);
    q.open();
    PasizmaksasAprekins a;
    struct Papildus {
        double akcize = 0, transp = 0;
        std::array<bool, PasizmaksasMaterialuSkaits> ir{};
    };
    // Runs parallel to a.rindas, one entry per line under the same index. It holds what the second
    // pass needs, since no share can be worked out before the total is known.
    std::vector<Papildus> papildus;
    std::array<QString, PasizmaksasMaterialuSkaits> saraksti;
    double transports = 0;
    for (; !q.eof(); q.next()) {
        // The order's own columns repeat on every row, so the first row is enough. An order
        // without lines comes back with no number, date or client.
        if (a.rindas.empty()) {
            a.numurs = q.field(u"NR_PAVADZ").asString();
            a.datums = q.field(u"DATUMS").asDate();
            a.klients = q.field(u"KLIENTS").asString();
            transports = q.field(u"TRANSP_IZM").asDouble();
            for (int i = 0; i < PasizmaksasMaterialuSkaits; ++i) {
                const QString m = QString::fromLatin1(kMaterialuKolonnas[i]);
                a.drnKg[size_t(i)] = q.field(QStringLiteral("DRN_") + m).asDouble();
                saraksti[size_t(i)] =
                    q.field(QStringLiteral("DRN_") + m + QStringLiteral("_PRECE")).asString();
            }
        }
        PasizmaksasRinda r;
        r.pasprc = q.field(u"ISPASPRC").asInt();
        r.prece = q.field(u"ISPRECE").asInt();
        r.artikuls = q.field(u"ARTIKULS").asString();
        r.nosaukums = q.field(u"PRECE").asString();
        r.daudzums = q.field(u"DAUDZUMS").asDouble();
        r.nodoklis = q.field(u"NODOKLIS").asDouble();
        if (q.field(u"PIEGADPIRCEJS").asInt() == 2) {
            // a buyer order is valued at what the goods cost in stock
            const int nodala = q.field(u"ISNODALA").asInt();
            QStringList partijas;
            // The stock is asked for as of the order's date and in the order's department, and
            // then feeds the cost lookup below.
            const double atlikums = ZovadeAtlikumsProc(c, nullptr, r.prece, nodala, a.datums);
            r.cena = InventarizacijasCena(c, r.prece, nodala, partijas, a.datums, atlikums, r.daudzums,
                                          r.daudzums);
            r.summa = r.daudzums * r.cena;
        } else {
            r.cena = q.field(u"CENA").asDouble();
            r.summa = q.field(u"SUMMA").asDouble();
        }
        Papildus p;
        const double litraza = q.field(u"LITRAZA").asDouble(), akcizNod = q.field(u"AKCIZNOD").asDouble(),
                     alkohols = q.field(u"ALKOHOLS").asDouble();
        // Excise covers the whole line, not one unit. A strength above 0 is a further factor: 0.5
        // * 40 * 0.2 * 10 gives 40. Without one it is left out instead of turning the result into
        // 0: 0.5 * 0.2 * 10 gives 1.
        p.akcize =
            alkohols > 0 ? litraza * alkohols * akcizNod * r.daudzums : litraza * akcizNod * r.daudzums;
        const QString atslega = QLatin1Char('|') + QString::number(r.pasprc) + QLatin1Char('|');
        for (int i = 0; i < PasizmaksasMaterialuSkaits; ++i)
            p.ir[size_t(i)] = saraksti[size_t(i)].contains(atslega);
        a.kopsumma += r.summa;
        a.rindas.push_back(r);
        papildus.push_back(p);
    }
    // Guards the division by the total below. Lines that cancel out, such as 10 and -10, end here
    // too.
    if (a.kopsumma == 0) return a;
    for (size_t n = 0; n < a.rindas.size(); ++n) {
        PasizmaksasRinda& r = a.rindas[n];
        const Papildus& p = papildus[n];
        // A percentage, hence the divisions by 100 further down: a line of 25 in an order of 100
        // gives 25.
        const double proporcija = r.summa / a.kopsumma * 100;
        r.proporcija = proporcija;
        r.akcize = p.akcize;
        double kopa = r.summa + p.akcize;
        for (int i = 0; i < PasizmaksasMaterialuSkaits; ++i)
            if (p.ir[size_t(i)]) {
                // With a share of 25, 8 kg at a rate of 0.5 give 25 * (8 * 0.5 / 100) = 1. A line
                // not listed for the material keeps an empty value, not 0.
                r.drn[size_t(i)] = proporcija * (a.drnKg[size_t(i)] * likmes[size_t(i)] / 100);
                kopa += *r.drn[size_t(i)];
            }
        r.transports = proporcija * transports / 100;
        kopa += *r.transports;
        r.summaArPiesk = kopa;
        // Continuing the example, 25 plus tax 1 plus transport 10 is 36, and over a quantity of 4
        // the unit cost is 9.
        if (r.daudzums != 0) r.pasizmaksa = kopa / r.daudzums;
    }
    return a;
}

int MainitPasizmaksasCenas(db::Connection& c, const Lietotajs& l, const PasizmaksasAprekins& a,
                           const QString& numurs, const QDate& datums) {
    // the goods' third price and the order's line prices: each kind's edit right
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    // Opened after both right checks and committed after the last line, so an exception on the way
    // leaves the unit uncommitted.
    db::SaveScope save(c);
    db::Query prece(c, QStringLiteral("UPDATE N_KLPREC SET PARDCENA3=:PARDCENA WHERE ISN=:ISN"));
    db::Query rinda(c, QStringLiteral("UPDATE O_PASPRC SET CENA=:CENA WHERE ISN=:ISN"));
    int mainitas = 0;
    const QString piezime = QStringLiteral("3. pārd.cenas maiņa");
    for (const PasizmaksasRinda& r : a.rindas) {
        // Covers the results left empty by a zero total or quantity, so the value is read only
        // when there is one.
        if (!r.pasizmaksa || *r.pasizmaksa <= 0) continue;
        // Puts back the VAT that the calculation takes out: a cost of 9 at 21 % is stored as
        // 10.89. Goods that stand on two lines are written twice, and the later line's price
        // stays.
        prece.setParam(u"PARDCENA", *r.pasizmaksa * (r.nodoklis / 100 + 1));
        prece.setParam(u"ISN", r.prece);
        prece.exec();
        // the log rows go with the prices: kept when they are, gone when they are not
        InsertOperacijaIB(c, lietotajs, QStringLiteral("L"), r.artikuls, QStringLiteral("N_KLPREC"),
                          core::today(), r.prece, piezime, {}, r.prece);
        // The line price is without VAT and rounded: 36 / 7 is stored as 5.1429.
        rinda.setParam(u"CENA", core::roundHalfEven(*r.pasizmaksa, 4));
        rinda.setParam(u"ISN", r.pasprc);
        rinda.exec();
        InsertOperacijaIB(c, lietotajs, QStringLiteral("L"), numurs, QStringLiteral("O_PASPRC"), datums,
                          r.pasprc, piezime, {}, r.prece);
        ++mainitas;
    }
    save.commit();
    return mainitas;
}
