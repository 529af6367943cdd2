#include "reports/turnover/ApgrozijumaVaicajums.h"

#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <algorithm>
#include <bitset>
#include <future>
#include <optional>

namespace {

enum class Suffikss { Galvenais, Sanemsana, Pardosana, ParvNo, ParvUz };
enum class Avots { Akts, Sanemsana, Pardosana, AtgrPiegadatajam, AtgrNoPirceja, Parvietosana };

struct Zars {
    int flag;
    Avots avots;
    bool pirmsPerioda;
    Suffikss suffikss;
};

const Zars Zari[] = {
    {1, Avots::Akts, true, Suffikss::Galvenais},
    {2, Avots::Akts, false, Suffikss::Galvenais},
    {3, Avots::Sanemsana, true, Suffikss::Galvenais},
    {4, Avots::Sanemsana, false, Suffikss::Sanemsana},
    {5, Avots::Pardosana, true, Suffikss::Galvenais},
    {6, Avots::Pardosana, false, Suffikss::Pardosana},
    {7, Avots::AtgrPiegadatajam, true, Suffikss::Galvenais},
    {8, Avots::AtgrPiegadatajam, false, Suffikss::Galvenais},
    {9, Avots::AtgrNoPirceja, true, Suffikss::Galvenais},
    {10, Avots::AtgrNoPirceja, false, Suffikss::Galvenais},
    {11, Avots::Parvietosana, true, Suffikss::ParvUz},
    {12, Avots::Parvietosana, false, Suffikss::ParvUz},
    {13, Avots::Parvietosana, true, Suffikss::ParvNo},
    {14, Avots::Parvietosana, false, Suffikss::ParvNo},
};

// How a branch's money takes the goods card's VAT rate. Times or divided by it, the branch sums its
// lines' values without it and the goods item's line applies the rate once, so the branch reads no
// goods card per line; where the rate stands inside the expression, the branch joins the card.
enum class KartesPvn { Nav, Reizinat, Dalit, Izteiksme };

// A branch's money: its expression over the line (without the card's rate where that is applied on the
// goods item's line) and how the card's rate enters it.
struct Nauda {
    QString izteiksme;
    KartesPvn pvn = KartesPvn::Nav;
};

Nauda NaudaNo(const char* izteiksme, KartesPvn pvn = KartesPvn::Nav) {
    return {QString::fromLatin1(izteiksme), pvn};
}

// The money of a source, by [purchase with VAT, purchase without, sale with, sale without].
Nauda Naudas(Avots a, int cenuPamats, int pvnPamats) {
    using enum KartesPvn;
    static const struct {
        const char* izteiksme;
        KartesPvn pvn;
    } izteiksmes[][4] = {
        {{"PRC1.DAUDZUMS*PRC1.IEP_CENA", Reizinat},
         {"PRC1.DAUDZUMS*PRC1.IEP_CENA", Nav},
         {"PRC1.daudzums*PRC1.PARD_CENA", Nav},
         {"PRC1.daudzums*PRC1.PARD_CENA", Dalit}},
        {{"O_PRECE.CENA*O_PRECE.DAUDZUMS*(1+COALESCE(O_PRECE.NODOKLIS,0)/"
          "100.00)*(1+COALESCE(O_PRECE.ATLAIDE,0)/100.00)",
          Nav},
         {"O_PRECE.CENA*O_PRECE.DAUDZUMS*(1+COALESCE(O_PRECE.ATLAIDE,0)/100.00)", Nav},
         {"O_PRECE.DAUDZUMS*O_PRECE.PARD_CENA", Nav},
         {"O_PRECE.DAUDZUMS*O_PRECE.PARD_CENA/(1+COALESCE(O_PRECE.NODOKLIS,0)/100.00)", Nav}},
        {{"O_PRCOUT.DAUDZUMS*O_PRCOUT.IEP_CENA*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/100.0)", Nav},
         {"O_PRCOUT.DAUDZUMS*O_PRCOUT.IEP_CENA", Nav},
         {"(O_PRCOUT.cena*(1.00+COALESCE(O_PRCOUT.nodoklis,0)/100.00)*(1.00+COALESCE(O_PRCOUT.piecenoj,0)/"
          "100.00)*O_PRCOUT.daudzums)*(1.00+"
          "COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00)",
          Nav},
         {"(O_PRCOUT.cena*(1.00+COALESCE(O_PRCOUT.piecenoj,0)/"
          "100.00)*O_PRCOUT.daudzums)*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/"
          "100.00)",
          Nav}},
        {{"O_ATGPRC.DAUDZUMS*O_ATGPRC.CENA*(1+COALESCE(O_ATGPRC.NODOKLIS,0)/"
          "100.0)*(1+COALESCE(O_ATGPRC.PIECENOJ,0)/100)",
          Nav},
         {"O_ATGPRC.DAUDZUMS*O_ATGPRC.CENA*(1+COALESCE(O_ATGPRC.PIECENOJ,0)/100)", Nav},
         {"O_ATGPRC.DAUDZUMS*O_ATGPRC.IEP_CENA*(1+COALESCE(O_ATGPRC.NODOKLIS,0)/100.0)", Nav},
         {"O_ATGPRC.DAUDZUMS*O_ATGPRC.IEP_CENA", Nav}},
        {{"O_ATGPRC.DAUDZUMS*O_ATGPRC.IEP_CENA*(1+COALESCE(O_ATGPRC.NODOKLIS,0)/100.0)", Nav},
         {"O_ATGPRC.DAUDZUMS*O_ATGPRC.IEP_CENA", Nav},
         {"O_ATGPRC.DAUDZUMS*O_ATGPRC.CENA*(1+COALESCE(O_ATGPRC.NODOKLIS,0)/"
          "100.0)*(1+COALESCE(O_ATGPRC.PIECENOJ,0)/100)",
          Nav},
         {"O_ATGPRC.DAUDZUMS*O_ATGPRC.CENA*(1+COALESCE(O_ATGPRC.PIECENOJ,0)/100)", Nav}},
        {{"O_PARPRC.CENA*O_PARPRC.DAUDZUMS*(1+COALESCE(O_PARPRC.NODOKLIS,0)/100.00)", Nav},
         {"O_PARPRC.CENA*O_PARPRC.DAUDZUMS", Nav},
         {"O_PARPRC.DAUDZUMS*O_PARPRC.PARD_CENA*(1.00+COALESCE(O_PARPRC.nodoklis,0)/100.00)", Nav},
         {"O_PARPRC.DAUDZUMS*O_PARPRC.PARD_CENA", Nav}},
    };
    const auto& n = izteiksmes[int(a)][(cenuPamats == 1 ? 2 : 0) + (pvnPamats == 1 ? 1 : 0)];
    return NaudaNo(n.izteiksme, n.pvn);
}

// The inventory act form's money: with VAT from the goods card when asked, and a buyer's return at
// sale prices without its mark-up factor.
Nauda AktaNaudas(Avots a, const ApgrozijumaPieprasijums& p) {
    if (p.PvnNoKartinas && p.PvnPamats == 0) {
        using enum KartesPvn;
        static const struct {
            const char* izteiksme;
            KartesPvn pvn;
        } izteiksmes[][2] = {
            {{"PRC1.DAUDZUMS*PRC1.IEP_CENA", Reizinat}, {"PRC1.daudzums*PRC1.PARD_CENA", Nav}},
            {{"O_PRECE.CENA*O_PRECE.DAUDZUMS*(1+COALESCE(N_KLPREC.NODOKLIS,0)/"
              "100.00)*(1+COALESCE(O_PRECE.ATLAIDE,0)/"
              "100.00)",
              Izteiksme},
             {"O_PRECE.DAUDZUMS*O_PRECE.PARD_CENA", Nav}},
            {{"O_PRCOUT.DAUDZUMS*O_PRCOUT.IEP_CENA", Reizinat},
             {"(O_PRCOUT.cena*(1.00+COALESCE(N_KLPREC.nodoklis,0)/"
              "100.00)*(1.00+COALESCE(O_PRCOUT.piecenoj,0)/"
              "100.00)*O_PRCOUT.daudzums)*"
              "(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00)",
              Izteiksme}},
            {{"O_ATGPRC.DAUDZUMS*O_ATGPRC.CENA*(1+COALESCE(N_KLPREC.NODOKLIS,0)/"
              "100.0)*(1+COALESCE(O_ATGPRC.PIECENOJ,0)/"
              "100)",
              Izteiksme},
             {"O_ATGPRC.DAUDZUMS*O_ATGPRC.IEP_CENA", Reizinat}},
            {{"O_ATGPRC.DAUDZUMS*O_ATGPRC.IEP_CENA", Reizinat},
             {"O_ATGPRC.DAUDZUMS*O_ATGPRC.CENA", Reizinat}},
            {{"O_PARPRC.CENA*O_PARPRC.DAUDZUMS", Reizinat},
             {"O_PARPRC.DAUDZUMS*O_PARPRC.PARD_CENA", Reizinat}},
        };
        const auto& n = izteiksmes[int(a)][p.CenuPamats == 1 ? 1 : 0];
        return NaudaNo(n.izteiksme, n.pvn);
    }
    if (a == Avots::AtgrNoPirceja && p.CenuPamats == 1)
        return NaudaNo(p.PvnPamats == 1
                           ? "O_ATGPRC.DAUDZUMS*O_ATGPRC.CENA"
                           : "O_ATGPRC.DAUDZUMS*O_ATGPRC.CENA*(1+COALESCE(O_ATGPRC.NODOKLIS,0)/100.0)");
    return Naudas(a, p.CenuPamats, p.PvnPamats);
}

// The money of a branch as the request's form takes it; the summary form values both kinds of return
// at sale prices by their own price without the mark-up factor.
Nauda ZaraNauda(Avots a, const ApgrozijumaPieprasijums& p) {
    if (p.AktaForma) return AktaNaudas(a, p);
    if (p.SummaraForma && p.CenuPamats == 1 && (a == Avots::AtgrNoPirceja || a == Avots::AtgrPiegadatajam))
        return NaudaNo(p.PvnPamats == 1
                           ? "O_ATGPRC.DAUDZUMS*O_ATGPRC.CENA"
                           : "O_ATGPRC.DAUDZUMS*O_ATGPRC.CENA*(1+COALESCE(O_ATGPRC.NODOKLIS,0)/100.0)");
    return Naudas(a, p.CenuPamats, p.PvnPamats);
}

// The article column: one of a fixed list, whatever the request holds.
QString Artikuls(const ApgrozijumaPieprasijums& p) {
    if (p.GrupesanasVeids == 2) return QStringLiteral("N_PRGRUP.GRUPKOD ");
    static const char* const kolonnas[] = {"N_KLPREC.ARTIKULS",  "N_KLPREC.ARTIKULS2", "N_KLPREC.ARTIKULS3",
                                           "N_KLPREC.ARTIKULS4", "N_KLPREC.ARTIKULS5", "N_KLPREC.ARTIKULS6"};
    bool ok = false;
    const int n = p.ArtikulaNr.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > 6)
        throw core::Error(QStringLiteral("Nepareizs artikula numurs: %1").arg(p.ArtikulaNr));
    return QString::fromLatin1(kolonnas[n - 1]);
}

// The select head over the summed branches X: the names come from the goods card, its group and
// supplier, read once per summed row instead of once per document line. With the department grouping
// the branches carry their department's name, NOD_GNOS.
struct Galva {
    QString select, pievienot;
    bool nodalasNosaukums = false;
    // the key of the table `pievienot` joins, or empty
    QString pievienotaAtslega;
};

// How many columns the head names before the goods key: the names, and the litres and gross weight
// but for the forms without them.
int GalvasKolonnas(const ApgrozijumaPieprasijums& p) {
    return p.TikaiDaudzumi || p.AktaForma || p.SummaraForma ? 2 : 4;
}

Galva Galvas(const ApgrozijumaPieprasijums& p) {
    const QString art = Artikuls(p);
    if (p.TikaiDaudzumi || p.AktaForma || p.SummaraForma) {
        if (p.KartosanasVeids == 1) return {"SELECT  N_KLPREC.GNOS PRECE, " + art + " ARTIKULS, ", {}};
        return {"SELECT  " + art + " ARTIKULS, N_KLPREC.GNOS PRECE, ", {}};
    }
    const QString merv = QStringLiteral("N_KLPREC.LITRAZA, N_KLPREC.BRUTOSVARS, ");
    switch (p.GrupesanasVeids) {
    case 2:
        return {"SELECT N_PRGRUP.GNOS PRECE, " + art + " ARTIKULS, " + merv, {}};
    case 3:
        return {"SELECT  N_KLIENT.GNOS PRECE, " + art + " ARTIKULS, " + merv,
                QStringLiteral(" JOIN N_KLIENT ON N_KLIENT.ISN = N_KLPREC.ISPRKLIENT + 0"), false,
                QStringLiteral("N_KLIENT.ISN")};
    case 4:
        return {"SELECT  X.NOD_GNOS PRECE, " + art + " ARTIKULS, " + merv, {}, true};
    default:
        if (p.KartosanasVeids == 1) return {"SELECT  N_KLPREC.GNOS PRECE, " + art + " ARTIKULS, " + merv, {}};
        return {"SELECT " + art + " ARTIKULS, N_KLPREC.GNOS PRECE, " + merv, {}};
    }
}

// The columns the goods conditions may name, on the goods card.
db::ColumnList PrecuKolonnas() {
    db::ColumnList k;
    k.add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("N_KLPREC.ISN"), QStringLiteral("N_KLPREC.ISN"))
        // the line's goods key, the same value through the join
        .add(QStringLiteral("ISPRECE"), QStringLiteral("N_KLPREC.ISN"))
        .add(QStringLiteral("ISPAPILDGRUP1"), QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("ISPAPILDGRUP2"), QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("ISPAPILDGRUP3"), QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
    return k;
}

// The columns the department and client conditions may name in a branch whose header is `galva`.
db::ColumnList Kolonnas(const QString& galva) {
    db::ColumnList k;
    if (galva == QLatin1String("O_PARPAV"))
        k.add(QStringLiteral("ISNODALANO"), QStringLiteral("O_PARPAV.ISNODALANO"))
            .add(QStringLiteral("ISNODALAUZ"), QStringLiteral("O_PARPAV.ISNODALAUZ"));
    else
        k.add(QStringLiteral("ISNODALA"), galva + QStringLiteral(".ISNODALA"))
            .add(QStringLiteral("ISKLIENT"), galva + QStringLiteral(".ISKLIENT"));
    return k;
}

// The goods conditions: the same in every branch, so they apply once to the summed rows.
db::Condition PrecuNosacijumi(const ApgrozijumaPieprasijums& p) {
    db::Condition r;
    for (const db::Condition* c : {&p.PrecuGrupasWhere, &p.KlientuWhere, &p.ZovadeIsnWhere, &p.Papild1Where,
                                   &p.Papild2Where, &p.Papild3Where})
        r.add(*c);
    return r;
}

// The department and client conditions of a branch; the goods conditions are PrecuNosacijumi.
db::Condition Nosacijumi(const ApgrozijumaPieprasijums& p, Suffikss s) {
    db::Condition r;
    const db::Condition* nodalas = &p.NodalasWhere;
    if (s == Suffikss::ParvNo) nodalas = &p.NodalaNoWhere;
    if (s == Suffikss::ParvUz) nodalas = &p.NodalaUzWhere;
    r.add(*nodalas);
    if (s == Suffikss::Sanemsana) r.add(p.PiegadatajiWhere);
    if (s == Suffikss::Pardosana) r.add(p.PircejiWhere);
    return r;
}

// The act's NEAPSTIPR, on the act header or on the summed act lines W that carry it.
QString AktaApstiprinasana(int veids, const QString& tabula = QStringLiteral("O_PRATL_PAV")) {
    if (veids == 1)
        return QStringLiteral(" AND (%1.NEAPSTIPR != 'T' OR %1.NEAPSTIPR IS NULL OR %1.NEAPSTIPR='') ")
            .arg(tabula);
    if (veids == 2) return QStringLiteral(" AND %1.NEAPSTIPR = 'T' ").arg(tabula);
    return {};
}

// The header's own NELEGALIZ, qualified: the joined tables may carry one too.
QString DokumentaApstiprinasana(int veids, const QString& galva) {
    if (veids == 1)
        return QStringLiteral(" AND (%1.NELEGALIZ != 'T' OR %1.NELEGALIZ IS NULL OR %1.NELEGALIZ='') ")
            .arg(galva);
    if (veids == 2) return QStringLiteral(" AND %1.NELEGALIZ = 'T' ").arg(galva);
    return {};
}

// The latest act date before the period of the department and goods item, ignoring approval.
QString PedejaisAkts(const QString& nodala, const QString& prece) {
    return QStringLiteral(
               "(SELECT MAX(A.DATUMS) FROM O_PRATL_PRC L JOIN O_PRATL_PAV A ON A.ISN = L.ISPRATLPAV "
               "WHERE L.ISPRECE = %2 AND A.ISNODALA = %1 AND A.DATUMS < :DAT_NO)")
        .arg(nodala, prece);
}

// The per-goods opening balances read from the stock ledger: one pass over its rows before the period
// instead of every line of five tables, each looking up its goods item's latest act. The rows after the
// latest act of their goods item and department are every row before the period less those up to that
// act, found from the acts' own (goods item, department) pairs through the ledger's goods index; a
// count of rows kept beside the sums drops a kind whose rows all precede the act, as the line tables
// gave no row for it. Without conditions on clients the same pass gives the period's movements too.
// The stock ledger's kinds of movement (O_KUSTIBAS.VEIDS; 7, a count, stands apart): the source whose
// money each carries, the sign the ledger gives its figures (it signs what leaves the department; the
// branches give them unsigned) and its branch before the period and in it. Both the reader and the
// statement take the sign and branch from here.
struct VirsgramatasVeids {
    int veids;
    Avots avots;
    int zime;
    int flagi[2];
};
const VirsgramatasVeids VirsgramatasVeidi[] = {
    {1, Avots::Sanemsana, 1, {3, 4}},         {2, Avots::Pardosana, -1, {5, 6}},
    {3, Avots::Parvietosana, -1, {13, 14}},   {4, Avots::Parvietosana, 1, {11, 12}},
    {5, Avots::AtgrPiegadatajam, -1, {7, 8}}, {6, Avots::AtgrNoPirceja, 1, {9, 10}},
};

struct Virsgramata {
    static const VirsgramatasVeids* veids(int v) {
        for (const VirsgramatasVeids& k : VirsgramatasVeidi)
            if (k.veids == v) return &k;
        return nullptr;
    }
    // the branch of each ledger kind before the period (0) and in it (1)
    static int flag(int veids, int periods) { return Virsgramata::veids(veids)->flagi[periods]; }
    // The sign that makes a kind's figures the branches', as an expression over the kind column.
    static QString zimeSql(const QString& kolonna) {
        QStringList negativi;
        for (const VirsgramatasVeids& k : VirsgramatasVeidi)
            if (k.zime < 0) negativi << QString::number(k.veids);
        return QStringLiteral("(CASE WHEN %1 IN (%2) THEN -1 ELSE 1 END)")
            .arg(kolonna, negativi.join(QStringLiteral(", ")));
    }
    // Read as they are folded, the ledger's rows carry their kind and period as a code of their own,
    // 100 + period * 10 + kind, signed as the ledger signs them: the reader gives them their FLAG and
    // sign, so the engine works out neither per row.
    static constexpr int kods = 100;
    // The FLAG of a code and the sign that makes its figures the branches' (unsigned); 0 for none.
    static std::pair<int, int> noKoda(int k) {
        const int v = (k - kods) % 10, periods = (k - kods) / 10;
        if (v == 7) return {periods == 0 ? 1 : 0, 1};
        const VirsgramatasVeids* d = veids(v);
        if (!d || periods < 0 || periods > 1) return {0, 1};
        return {d->flagi[periods], d->zime};
    }
};

// The FLAGs whose money still takes the goods card's VAT rate on the goods item's line.
struct KartesFlagi {
    std::bitset<ApgrozijumaZari + 1> reizinat, dalit;
    bool any() const { return reizinat.any() || dalit.any(); }
};

enum class Bazes { Iep, Pard, Cenas };
enum class Likme { Nav, Rindas, Kartes };
struct LedgerNauda {
    Bazes bazes;
    Likme likme;
};

// A branch's money as the ledger gives it: its purchase, sale or own-price value (signed as the stock
// moves), times the line's or the goods card's VAT where the form's money has it.
LedgerNauda VirsgramatasNauda(Avots a, const ApgrozijumaPieprasijums& p) {
    const bool pirceja = a == Avots::AtgrNoPirceja;
    const bool atgriezts = pirceja || a == Avots::AtgrPiegadatajam;
    const Likme arPvn = p.PvnPamats == 1 ? Likme::Nav : Likme::Rindas;
    if (p.AktaForma) {
        if (p.PvnNoKartinas && p.PvnPamats == 0) {
            if (p.CenuPamats != 1) return {Bazes::Iep, Likme::Kartes};
            // a receipt's sale price holds its own VAT already
            if (a == Avots::Sanemsana) return {Bazes::Pard, Likme::Rindas};
            return {pirceja ? Bazes::Cenas : Bazes::Pard, Likme::Kartes};
        }
        if (pirceja && p.CenuPamats == 1) return {Bazes::Cenas, arPvn};
    } else if (p.SummaraForma && p.CenuPamats == 1 && atgriezts) {
        return {Bazes::Cenas, arPvn};
    }
    return {p.CenuPamats == 1 ? Bazes::Pard : Bazes::Iep, arPvn};
}

// The ledger's columns the department conditions may name: each kind's row carries the department it
// moves, the from- or to-department of a transfer alike.
db::ColumnList VirsgramatasKolonnas(const QString& nodala = QStringLiteral("K.ISNODALA")) {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), nodala)
        .add(QStringLiteral("ISNODALANO"), nodala)
        .add(QStringLiteral("ISNODALAUZ"), nodala);
    return k;
}

// The branch of the opening balances from the ledger, in the shape of the other branches.
// karte: the branch's FLAGs whose rows give, beside SUMMA, a sum SK still to be multiplied by the goods
// card's VAT rate, and those with a sum SD still to be divided by it; the goods item's line applies the
// rate once, and only to those FLAGs, so that the other FLAGs sum no column of noughts.
QString VirsgramatasZars(const ApgrozijumaPieprasijums& p, bool nodalasNosaukums, bool arPeriodu,
                         db::Params& parametri, KartesFlagi& karte, bool arKodiem) {
    // the department conditions of the kinds, gathered into one test of the row's kind: the
    // transfers' two sides by their own, every other kind by the department's
    struct Puse {
        const char* veidi;
        const db::Condition& nosacijums;
        const char* prefikss;
    } const puses[] = {{"K.VEIDS IN (1, 2, 5, 6)", p.NodalasWhere, "ZK_"},
                       {"K.VEIDS = 3", p.NodalaNoWhere, "ZKN_"},
                       {"K.VEIDS = 4", p.NodalaUzWhere, "ZKU_"}};
    QStringList kindi, kindiLidzAktam, aktuNodalas;
    bool kaut = false;
    db::Params vertibas;
    for (const Puse& v : puses) {
        const db::Condition& c = v.nosacijums;
        const QString veidi = QString::fromLatin1(v.veidi), prefikss = QString::fromLatin1(v.prefikss);
        if (c.isEmpty()) {
            kindi << veidi, kindiLidzAktam << veidi;
            continue;
        }
        kindi << QStringLiteral("(%1 AND %2)").arg(veidi, c.sql(VirsgramatasKolonnas(), prefikss));
        // up to the acts the rows are reached from the acts' pairs through the goods index, which the
        // department test must not steer; the acts are those of the chosen departments
        kindiLidzAktam << QStringLiteral("(%1 AND %2)")
                              .arg(veidi,
                                   c.sql(VirsgramatasKolonnas(QStringLiteral("(K.ISNODALA + 0)")), prefikss));
        aktuNodalas << c.sql(VirsgramatasKolonnas(QStringLiteral("A.ISNODALA")), prefikss);
        const db::Params v1 = c.params(prefikss);
        for (const auto& [n, x] : v1.items())
            vertibas.set(n, x);
        kaut = true;
    }
    QString kartesBaze, rindasNauda, gadaKartesBaze, gadaRindasNauda;
    // the kinds (7 a count) whose money kartesBaze multiplies by the card's rate, and kartesDalBaze divides
    std::bitset<8> kartesVeidi, kartesDalVeidi;
    for (const VirsgramatasVeids& v : VirsgramatasVeidi) {
        if (p.TikaiDaudzumi) continue;
        const LedgerNauda n = VirsgramatasNauda(v.avots, p);
        const QString bazes = n.bazes == Bazes::Iep    ? QStringLiteral("IEP_")
                              : n.bazes == Bazes::Pard ? QStringLiteral("PARD_")
                                                       : QStringLiteral("CENAS_");
        const QString izteiksme = n.likme == Likme::Rindas
                                      ? QStringLiteral("K.") + bazes +
                                            QStringLiteral("SUMMA * (1 + COALESCE(K.NODOKLIS, 0) / 100.0)")
                                      : QStringLiteral("K.") + bazes + QStringLiteral("SUMMA");
        // the year sums keep each value times its rows' VAT rates beside it
        const QString gadaIzteiksme =
            QStringLiteral("Y.") + bazes +
            (n.likme == Likme::Rindas ? QStringLiteral("PVN") : QStringLiteral("SUMMA"));
        (n.likme == Likme::Kartes ? kartesBaze : rindasNauda) +=
            QStringLiteral(" WHEN %1 THEN %2").arg(v.veids).arg(izteiksme);
        if (n.likme == Likme::Kartes) kartesVeidi.set(size_t(v.veids));
        (n.likme == Likme::Kartes ? gadaKartesBaze : gadaRindasNauda) +=
            QStringLiteral(" WHEN %1 THEN %2").arg(v.veids).arg(gadaIzteiksme);
    }
    // a count's money: its purchase value or its own sale value, the goods card's VAT rate added to
    // the one or taken out of the other at the read (kartesDalBaze: divided by it)
    QString kartesDalBaze;
    if (!p.TikaiDaudzumi) {
        const bool pard = p.CenuPamats == 1, arPvn = p.PvnPamats != 1;
        const QString akts = QStringLiteral(" WHEN 7 THEN K.%1")
                                 .arg(pard ? QStringLiteral("CENAS_SUMMA") : QStringLiteral("IEP_SUMMA"));
        (!arPvn && !pard ? rindasNauda
         : arPvn && pard ? rindasNauda
         : pard          ? kartesDalBaze
                         : kartesBaze) += akts;
        if (arPvn != pard) (pard ? kartesDalVeidi : kartesVeidi).set(7);
    }
    for (const auto& [n, x] : vertibas.items())
        parametri.set(n, x);
    QString kur = QStringLiteral(" AND K.VEIDS BETWEEN 1 AND 6"), kurLidzAktam = kur;
    if (kaut) {
        kur += QStringLiteral(" AND (") + kindi.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        kurLidzAktam +=
            QStringLiteral(" AND (") + kindiLidzAktam.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    QString apst;
    if (p.ApstiprinasanasVeids == 1) apst = QStringLiteral(" AND K.NELEGALIZ = 'F'");
    if (p.ApstiprinasanasVeids == 2) apst = QStringLiteral(" AND K.NELEGALIZ = 'T'");
    kur += apst, kurLidzAktam += apst;
    QString gadaApst;
    if (p.ApstiprinasanasVeids == 1) gadaApst = QStringLiteral(" AND Y.NELEGALIZ = 'F'");
    if (p.ApstiprinasanasVeids == 2) gadaApst = QStringLiteral(" AND Y.NELEGALIZ = 'T'");
    // when every kind has its departments chosen, only those departments' acts matter
    const QString aktuKur =
        aktuNodalas.size() == 3
            ? QStringLiteral(" AND (") + aktuNodalas.join(QStringLiteral(" OR ")) + QLatin1Char(')')
            : QString();

    const bool arSummu = !p.TikaiDaudzumi;
    const QString nod = nodalasNosaukums ? QStringLiteral("K.ISNODALA, ") : QString();
    const auto summas = [&](const QString& zime) {
        QString s = QStringLiteral(", %1COUNT(*) N, %1SUM(K.DAUDZUMS) D").arg(zime);
        if (arSummu) {
            s += rindasNauda.isEmpty()
                     ? QStringLiteral(", 0 S")
                     : QStringLiteral(", %1SUM(CASE K.VEIDS%2 ELSE 0 END) S").arg(zime, rindasNauda);
            s += kartesBaze.isEmpty()
                     ? QStringLiteral(", 0 SK")
                     : QStringLiteral(", %1SUM(CASE K.VEIDS%2 ELSE 0 END) SK").arg(zime, kartesBaze);
            s += kartesDalBaze.isEmpty()
                     ? QStringLiteral(", 0 SD")
                     : QStringLiteral(", %1SUM(CASE K.VEIDS%2 ELSE 0 END) SD").arg(zime, kartesDalBaze);
        }
        return s;
    };
    // the period's mark is grouped by its place in the select list
    const QString grupa = QStringLiteral(" GROUP BY K.ISPRECE, ") + nod +
                          (nodalasNosaukums ? QStringLiteral("K.VEIDS, 4") : QStringLiteral("K.VEIDS, 3"));
    // every row before the period (and of it) ...
    const QString periods = arPeriodu ? QStringLiteral("K.VEIDS, IIF(K.DATUMS < :DAT_NO, 0, 1) PER")
                                      : QStringLiteral("K.VEIDS, 0 PER");
    const QString lidzBeigam = arPeriodu ? QStringLiteral("(K.DATUMS < :DAT_NO OR K.DATUMS <= :DAT_LIDZ)")
                                         : QStringLiteral("K.DATUMS < :DAT_NO");
    // one row's columns; `zime` "-" takes them away, any other is their sign's factor
    const auto rinda = [&](const QString& a, const QString& skaits, const QString& rindasN,
                           const QString& kartesB, const QString& kartesD, const QString& zime = {}) {
        const auto ar = [&](const QString& x) { return zime.isEmpty() ? x : zime + u'(' + x + u')'; };
        QString r = QStringLiteral(", %1 N, %2 D").arg(skaits, ar(a + QStringLiteral(".DAUDZUMS")));
        if (arSummu) {
            const auto veidi = [&](const QString& b) {
                return ar(QStringLiteral("CASE %1.VEIDS%2 ELSE 0 END").arg(a, b));
            };
            r += rindasN.isEmpty() ? QStringLiteral(", 0 S") : QStringLiteral(", %1 S").arg(veidi(rindasN));
            r += kartesB.isEmpty() ? QStringLiteral(", 0 SK") : QStringLiteral(", %1 SK").arg(veidi(kartesB));
            r += kartesD.isEmpty() ? QStringLiteral(", 0 SD") : QStringLiteral(", %1 SD").arg(veidi(kartesD));
        }
        return r;
    };
    // over every department the rows go on one by one, as they come, to the one grouping below
    const bool rindaPaRindai = !kaut && !nodalasNosaukums;
    QString visas;
    if (rindaPaRindai) {
        // ... over every department as the goods item's sums of the years before the period's year,
        // and the ledger rows of that year up to the period's end through the day index, each row
        // handed on alone to the one grouping below rather than sorted twice
        // the balance rows of the years before their balance year, when the period is in it or later,
        // and the year sums not in them: the balance rows read whole and the year sums by their mark,
        // never through the year's index (kept for the fold of the sums, which asks for the newest
        // year), which here would reach nearly every row by key
        visas =
            QStringLiteral("SELECT Y.ISPRECE, Y.VEIDS, 0 PER") +
            rinda(QStringLiteral("Y"), QStringLiteral("Y.SKAITS"), gadaRindasNauda, gadaKartesBaze, {}) +
            QStringLiteral(" FROM O_KUSTIBU_LIDZ Y WHERE Y.GADS + 0 <= :GADS_NO") + gadaApst +
            QStringLiteral(" UNION ALL SELECT Y.ISPRECE, Y.VEIDS, 0 PER") +
            rinda(QStringLiteral("Y"), QStringLiteral("Y.SKAITS"), gadaRindasNauda, gadaKartesBaze, {}) +
            QStringLiteral(" FROM O_KUSTIBU_GADI Y WHERE (Y.IEKLAUTS IS NULL OR Y.IEKLAUTS > :GADS_NO) AND "
                           "Y.GADS + 0 < :GADS_NO") +
            gadaApst;
        // a period of whole years is their year sums, less what the last day holds after its
        // midnight (a time of day the period's end does not reach), read through the index of that
        // day; any other period is the ledger rows of its years up to its end
        const bool veseliGadi = arPeriodu && p.DatNo == QDate(p.DatNo.year(), 1, 1) &&
                                p.DatLidz == QDate(p.DatLidz.year(), 12, 31) &&
                                p.DatLidz.year() >= p.DatNo.year();
        if (veseliGadi)
            visas +=
                QStringLiteral(" UNION ALL SELECT Y.ISPRECE, Y.VEIDS, 1 PER") +
                rinda(QStringLiteral("Y"), QStringLiteral("Y.SKAITS"), gadaRindasNauda, gadaKartesBaze, {}) +
                QStringLiteral(" FROM O_KUSTIBU_GADI Y WHERE Y.GADS BETWEEN :GADS_NO AND :GADS_LIDZ") +
                gadaApst + QStringLiteral(" UNION ALL SELECT K.ISPRECE, K.VEIDS, 1 PER") +
                rinda(QStringLiteral("K"), QStringLiteral("-1"), rindasNauda, kartesBaze, {},
                      QStringLiteral("-")) +
                QStringLiteral(
                    " FROM O_KUSTIBAS K WHERE EXTRACT(YEAR FROM K.DATUMS) * 1000 + EXTRACT(YEARDAY FROM "
                    "K.DATUMS) = :DIENA_LIDZ AND K.DATUMS > :DAT_LIDZ") +
                kur;
        else
            // the days from the first of the period's year up to the last day read, through the day
            // index: the year's index would fetch its rows after the period's end too (half of them
            // for June) only to drop them by the date test
            visas += QStringLiteral(" UNION ALL SELECT K.ISPRECE, ") + periods +
                     rinda(QStringLiteral("K"), QStringLiteral("1"), rindasNauda, kartesBaze, kartesDalBaze) +
                     QStringLiteral(
                         " FROM O_KUSTIBAS K WHERE EXTRACT(YEAR FROM K.DATUMS) * 1000 + EXTRACT(YEARDAY "
                         "FROM K.DATUMS) BETWEEN :DIENA_NO AND :DIENA_LIDZ AND ") +
                     lidzBeigam + kur;
        // the last day by the day index's number (its days counted from 0): the period's end, or
        // without the period's movements the day it begins
        const QDate pedejaDiena = veseliGadi || (arPeriodu && p.DatLidz > p.DatNo) ? p.DatLidz : p.DatNo;
        parametri.set(QStringLiteral("DIENA_LIDZ"), pedejaDiena.year() * 1000 + pedejaDiena.dayOfYear() - 1);
        if (!veseliGadi) parametri.set(QStringLiteral("DIENA_NO"), p.DatNo.year() * 1000);
        parametri.set(QStringLiteral("GADS_NO"), p.DatNo.year());
        if (veseliGadi) parametri.set(QStringLiteral("GADS_LIDZ"), p.DatLidz.year());
    } else {
        visas = QStringLiteral("SELECT K.ISPRECE, ") + nod + periods + summas({}) +
                QStringLiteral(" FROM O_KUSTIBAS K WHERE ") + lidzBeigam + kur + grupa;
    }
    // ... less those up to the latest act of their goods item and department, whatever its approval;
    // the same pass gives that act's counts (every act of the goods item and department at that time,
    // of the approval asked), which the ledger holds as rows of their own
    QString aktaNodala;
    if (!p.NodalasWhere.isEmpty()) {
        aktaNodala = QStringLiteral(" AND ") +
                     p.NodalasWhere.sql(VirsgramatasKolonnas(QStringLiteral("(K.ISNODALA + 0)")),
                                        QStringLiteral("ZKA_"));
        const db::Params v = p.NodalasWhere.params(QStringLiteral("ZKA_"));
        for (const auto& [n, x] : v.items())
            parametri.set(n, x);
    }
    // over every department the rows up to the acts go on unsummed, as the year's rows do: summed here
    // first, they would be sorted twice
    const QString aktaZime = QStringLiteral("IIF(K.VEIDS = 7, 1, -1)");
    const QString lidzAktam =
        QStringLiteral("SELECT K.ISPRECE, ") + nod + QStringLiteral("K.VEIDS, 0 PER") +
        (rindaPaRindai ? rinda(QStringLiteral("K"), aktaZime, rindasNauda, kartesBaze, kartesDalBaze,
                               aktaZime + QStringLiteral(" * "))
                       : summas(aktaZime + QStringLiteral(" * "))) +
        QStringLiteral(" FROM (SELECT L.ISPRECE, A.ISNODALA, MAX(A.DATUMS) AKTS FROM O_PRATL_PAV A JOIN "
                       "O_PRATL_PRC L ON L.ISPRATLPAV = A.ISN WHERE A.DATUMS < :DAT_NO") +
        aktuKur +
        QStringLiteral(" GROUP BY 1, 2) P JOIN O_KUSTIBAS K ON K.ISPRECE = P.ISPRECE AND K.ISNODALA = "
                       "P.ISNODALA AND K.DATUMS <= P.AKTS WHERE (") +
        kurLidzAktam.mid(5) + QStringLiteral(") OR (K.VEIDS = 7 AND K.DATUMS = P.AKTS") + aktaNodala + apst +
        QLatin1Char(')') +
        (rindaPaRindai ? QString()
                       : QStringLiteral(" GROUP BY K.ISPRECE, ") + nod + QStringLiteral("K.VEIDS"));
    // the ledger signs what leaves the department; the branches give it unsigned
    const QString zime = Virsgramata::zimeSql(QStringLiteral("H.VEIDS"));
    // the FLAGs of the kinds whose money takes the card's rate, and the latest act's counts (FLAG 1)
    const auto flagi = [&](const std::bitset<8>& veidi, std::bitset<ApgrozijumaZari + 1>& f) {
        if (!arSummu) return;
        for (int v = 1; v <= 7; ++v) {
            if (!veidi[size_t(v)]) continue;
            if (v == 7) {
                f.set(1);
                continue;
            }
            f.set(Virsgramata::flag(v, 0));
            if (arPeriodu) f.set(Virsgramata::flag(v, 1));
        }
    };
    flagi(kartesVeidi, karte.reizinat);
    flagi(kartesDalVeidi, karte.dalit);
    const bool arKarte = karte.any();
    QString nauda;
    if (arSummu) nauda = QStringLiteral(", %1 * H.S SUMMA").arg(zime);
    QString flag = QStringLiteral("CASE H.PER * 10 + H.VEIDS");
    for (int per = 0; per <= (arPeriodu ? 1 : 0); ++per)
        for (const VirsgramatasVeids& v : VirsgramatasVeidi)
            flag += QStringLiteral(" WHEN %1 THEN %2").arg(per * 10 + v.veids).arg(v.flagi[per]);
    // the latest act's counts are the opening acts' branch
    flag += QStringLiteral(" WHEN 7 THEN 1 END FLAG");
    // summed per goods item, kind and period; the goods card's VAT rate, where the money takes it, is
    // applied on the goods item's line, where its card is read anyway
    const QString summeti =
        QStringLiteral("SELECT ") +
        (nodalasNosaukums ? QStringLiteral("N_DEPART.GNOS NOD_GNOS, ") : QString()) +
        QStringLiteral("G.ISPRECE, G.VEIDS, G.PER, SUM(G.D) D") +
        (arSummu ? QStringLiteral(", SUM(G.S) S, SUM(G.SK) SK, SUM(G.SD) SD") : QString()) +
        QStringLiteral(" FROM (") + visas + QStringLiteral(" UNION ALL ") + lidzAktam +
        QStringLiteral(") G") +
        (nodalasNosaukums ? QStringLiteral(" JOIN N_DEPART ON N_DEPART.ISN = G.ISNODALA") : QString()) +
        QStringLiteral(" GROUP BY ") + (nodalasNosaukums ? QStringLiteral("N_DEPART.GNOS, ") : QString()) +
        QStringLiteral("G.ISPRECE, G.VEIDS, G.PER HAVING SUM(G.N) > 0");
    // read as they are folded, each row keeps its kind and period as a code, and the reader gives it
    // its branch and sign
    if (arKodiem)
        return QStringLiteral("SELECT ") + (nodalasNosaukums ? QStringLiteral("H.NOD_GNOS, ") : QString()) +
               QStringLiteral("H.ISPRECE ISPRECE, H.D DAUDZUMS") +
               (arSummu ? QStringLiteral(", H.S SUMMA") : QString()) +
               QStringLiteral(", %1 + H.PER * 10 + H.VEIDS FLAG").arg(Virsgramata::kods) +
               (arKarte ? QStringLiteral(", H.SK SK, H.SD SD") : QString()) + QStringLiteral(" FROM (") +
               summeti + QStringLiteral(") H");
    return QStringLiteral("SELECT ") + (nodalasNosaukums ? QStringLiteral("H.NOD_GNOS, ") : QString()) +
           QStringLiteral("H.ISPRECE ISPRECE, %1 * H.D DAUDZUMS").arg(zime) + nauda + QStringLiteral(", ") +
           flag + (arKarte ? QStringLiteral(", %1 * H.SK SK, %1 * H.SD SD").arg(zime) : QString()) +
           QStringLiteral(" FROM (") + summeti + QStringLiteral(") H");
}
} // namespace

QString ApstiprinasanasTeksts(int veids) {
    if (veids == 1) return QStringLiteral("Tikai apstiprinātās operācijas");
    if (veids == 2) return QStringLiteral("Tikai neapstiprinātās operācijas");
    return QStringLiteral("Visas operācijas");
}

namespace {

// The latest stock-taking act before the period among the chosen departments (approval as asked):
// its key, date and optimised mark; key 0 without one.
struct PedejaisAktsPirms {
    qint64 isn = 0;
    QDate datums;
    bool optimizets = false;
};
PedejaisAktsPirms LasitPedejoAktu(db::Connection& c, db::Transaction* tr, const ApgrozijumaPieprasijums& p) {
    const QString nosac = p.NodalasWhere.isEmpty()
                              ? QString()
                              : QStringLiteral(" AND ") + p.NodalasWhere.sql(Kolonnas("O_PRATL_PAV"));
    db::Query q(c,
                QStringLiteral("SELECT FIRST 1 ISN, OPTIMIZETS, DATUMS FROM O_PRATL_PAV WHERE DATUMS") +
                    (p.AktaForma ? QStringLiteral("<=") : QStringLiteral("<")) + QStringLiteral(":DAT_NO") +
                    nosac + AktaApstiprinasana(p.ApstiprinasanasVeids) +
                    QStringLiteral(" ORDER BY DATUMS DESCENDING"),
                tr);
    q.setParam(u"DAT_NO", QDateTime(p.DatNo, QTime(0, 0)));
    p.NodalasWhere.bind(q);
    q.open();
    PedejaisAktsPirms a;
    if (q.eof()) return a;
    a.isn = q.field(u"ISN").asInt64();
    a.datums = q.field(u"DATUMS").asDateTime().date();
    a.optimizets = q.field(u"OPTIMIZETS").asString() == QLatin1String("T");
    return a;
}

} // namespace

SakumaBaze ApgrozijumaSakumaBaze(db::Connection& c, db::Transaction* tr, const ApgrozijumaPieprasijums& p,
                                 const std::function<bool()>& jautat) {
    const PedejaisAktsPirms a = LasitPedejoAktu(c, tr, p);
    SakumaBaze b;
    if (a.isn == 0) return b;
    if (a.optimizets && jautat && jautat()) {
        b.datums = a.datums;
        return b;
    }
    b.optimizets = false;
    return b;
}

SakumaBaze ApgrozijumaOptimizetaBaze(db::Connection& c, db::Transaction* tr,
                                     const ApgrozijumaPieprasijums& p) {
    const PedejaisAktsPirms a = LasitPedejoAktu(c, tr, p);
    SakumaBaze b;
    if (a.isn != 0) b.datums = a.datums;
    return b;
}

namespace {

// The query's parts: the union of its branches, each row [NOD_GNOS,] ISPRECE, DAUDZUMS[, SUMMA], FLAG[,
// SK, SD], the select head that names the goods, the goods conditions and every parameter.
struct Sastavs {
    Galva g;
    QString zari;
    KartesFlagi karte;
    bool arSummu = true;
    QString precem; // " WHERE …" on the goods card, or empty
    ApgrozijumaSql r;
};

Sastavs Sastadit(const ApgrozijumaPieprasijums& p, const SakumaBaze& baze, bool arKodiem = false) {
    Sastavs s;
    s.g = Galvas(p);
    const Galva& g = s.g;
    ApgrozijumaSql& r = s.r;
    // The plan is fixed, whatever the statistics: each branch drives from its header's date (or
    // department and date) index and reaches the lines by header key; the "+ 0" keeps the optimizer
    // from starting at the goods or departments and reaching millions of lines from there.
    QStringList zari;
    // with a base per goods item the movements before the period come from the stock ledger
    // and, without conditions on clients (which it does not hold), the period's movements as well
    const bool arPeriodu = p.PiegadatajiWhere.isEmpty() && p.PircejiWhere.isEmpty();
    KartesFlagi karte;
    const QString virsgramata =
        baze.optimizets || baze.noDokumentiem
            ? QString()
            : VirsgramatasZars(p, g.nodalasNosaukums, arPeriodu, r.parametri, karte, arKodiem);
    const auto izlaists = [&](const Zars& z) {
        // the act form's optimised variant reads everything up to the act date before the period
        if (p.AktaForma && baze.optimizets && !z.pirmsPerioda && z.avots != Avots::Akts) return true;
        if (!virsgramata.isEmpty() && (z.pirmsPerioda || arPeriodu) && z.avots != Avots::Akts) return true;
        // and the latest acts' counts before the period with them
        return !virsgramata.isEmpty() && z.pirmsPerioda && z.avots == Avots::Akts;
    };
    // the branches whose money takes the goods card's rate once on the goods item's line
    for (const Zars& z : Zari) {
        if (izlaists(z) || p.TikaiDaudzumi) continue;
        const KartesPvn pvn = ZaraNauda(z.avots, p).pvn;
        if (pvn == KartesPvn::Reizinat) karte.reizinat.set(z.flag);
        if (pvn == KartesPvn::Dalit) karte.dalit.set(z.flag);
    }
    const bool arKarte = karte.any();
    const QString bezKartes = arKarte ? QStringLiteral(", 0 SK, 0 SD") : QString();
    if (!virsgramata.isEmpty()) zari << virsgramata;
    for (const Zars& z : Zari) {
        if (izlaists(z)) continue;
        QString rindas, galva, saite, datums;
        switch (z.avots) {
        case Avots::Akts:
            rindas = QStringLiteral("O_PRATL_PRC PRC1");
            galva = QStringLiteral("O_PRATL_PAV");
            saite = QStringLiteral("PRC1.ISPRATLPAV");
            datums = QStringLiteral("O_PRATL_PAV.DATUMS");
            break;
        case Avots::Sanemsana:
            rindas = QStringLiteral("O_PRECE");
            galva = QStringLiteral("O_PAVADZ");
            saite = QStringLiteral("O_PRECE.ISPAVADZ");
            datums = QStringLiteral("O_PAVADZ.DAT_SANEM");
            break;
        case Avots::Pardosana:
            rindas = QStringLiteral("O_PRCOUT");
            galva = QStringLiteral("O_PAVOUT");
            saite = QStringLiteral("O_PRCOUT.ISPAVOUT");
            datums = QStringLiteral("O_PAVOUT.DATUMS");
            break;
        case Avots::AtgrPiegadatajam:
        case Avots::AtgrNoPirceja:
            rindas = QStringLiteral("O_ATGPRC");
            galva = QStringLiteral("O_ATGPAV");
            saite = QStringLiteral("O_ATGPRC.ISATGPAV");
            datums = QStringLiteral("O_ATGPAV.DATUMS");
            break;
        case Avots::Parvietosana:
            rindas = QStringLiteral("O_PARPRC");
            galva = QStringLiteral("O_PARPAV");
            saite = QStringLiteral("O_PARPRC.ISPARVPAV");
            datums = QStringLiteral("O_PARPAV.DATUMS");
            break;
        }
        const QString lAlias = z.avots == Avots::Akts ? QStringLiteral("PRC1") : rindas;
        const QString prece = lAlias + QStringLiteral(".ISPRECE");
        const QString nodala = galva + QLatin1Char('.') +
                               (z.suffikss == Suffikss::ParvUz   ? QStringLiteral("ISNODALAUZ")
                                : z.suffikss == Suffikss::ParvNo ? QStringLiteral("ISNODALANO")
                                                                 : QStringLiteral("ISNODALA"));
        QString kur;
        if (z.avots == Avots::Akts) {
            if (!z.pirmsPerioda)
                kur = QStringLiteral("O_PRATL_PAV.DATUMS = :DAT_LIDZ");
            else if (baze.optimizets)
                kur = QStringLiteral("O_PRATL_PAV.DATUMS = :PEDATLDAT");
            else
                // every act before the period; the latest per department and goods item is picked below
                kur = QStringLiteral("O_PRATL_PAV.DATUMS < :DAT_NO");
        } else if (!z.pirmsPerioda) {
            kur = QStringLiteral("%1 >= :DAT_NO AND %1 <= :DAT_LIDZ").arg(datums);
        } else if (baze.optimizets) {
            kur = QString::fromLatin1(p.AktaForma ? "%1 <= :DAT_NO AND %1 > :PEDATLDAT"
                                                  : "%1 < :DAT_NO AND %1 > :PEDATLDAT")
                      .arg(datums);
        } else {
            // "after the goods item's latest act, or any date without one": the MAX read once per
            // line, not twice as a comparison and its IS NULL twin would; no date precedes the sentinel
            kur = QStringLiteral("%1 < :DAT_NO AND %1 > COALESCE(%2, CAST('01.01.0001' AS TIMESTAMP))")
                      .arg(datums, PedejaisAkts(nodala, prece));
        }
        if (z.avots == Avots::AtgrPiegadatajam) kur += QStringLiteral(" AND O_ATGPAV.FROM_WHAT = 1");
        if (z.avots == Avots::AtgrNoPirceja) kur += QStringLiteral(" AND O_ATGPAV.FROM_WHAT = 2");

        const db::Condition atlase = Nosacijumi(p, z.suffikss);
        const QString prefikss = QStringLiteral("Z%1_").arg(z.flag);
        if (!atlase.isEmpty()) {
            kur += QStringLiteral(" AND ") + atlase.sql(Kolonnas(galva), prefikss);
            const db::Params vertibas = atlase.params(prefikss);
            for (const auto& [n, v] : vertibas.items())
                r.parametri.set(n, v);
        }
        // the per-goods opening acts: the latest act is chosen whatever its approval, and only then
        // the approval decides whether its lines count
        const bool pedejieAkti = z.avots == Avots::Akts && z.pirmsPerioda && !baze.optimizets;
        if (!pedejieAkti)
            kur += z.avots == Avots::Akts ? AktaApstiprinasana(p.ApstiprinasanasVeids)
                                          : DokumentaApstiprinasana(p.ApstiprinasanasVeids, galva);

        const Nauda zaraNauda = p.TikaiDaudzumi ? Nauda() : ZaraNauda(z.avots, p);
        const QString& nauda = zaraNauda.izteiksme;
        // the card's rate applied on the goods item's line
        const bool uzLinijas = zaraNauda.pvn == KartesPvn::Reizinat || zaraNauda.pvn == KartesPvn::Dalit;
        // the base summed beside a SUMMA of nought where the line applies the rate
        const QString summa = nauda.isEmpty() ? QString()
                              : uzLinijas     ? QStringLiteral(" 0 SUMMA,")
                                              : QStringLiteral(" SUM(") + nauda + QStringLiteral(") SUMMA,");
        const auto kartei = [&](const QString& suma) {
            if (!uzLinijas) return bezKartes;
            return zaraNauda.pvn == KartesPvn::Reizinat ? QStringLiteral(", SUM(%1) SK, 0 SD").arg(suma)
                                                        : QStringLiteral(", 0 SK, SUM(%1) SD").arg(suma);
        };
        // the goods card only where the money takes its VAT rate from it
        const QString prece0 =
            zaraNauda.pvn == KartesPvn::Izteiksme
                ? QStringLiteral(" JOIN N_KLPREC ON N_KLPREC.ISN = ") + prece + QStringLiteral(" + 0")
                : QString();
        const QString nodNos = g.nodalasNosaukums ? QStringLiteral("N_DEPART.GNOS NOD_GNOS, ") : QString();
        // the department's row only where its name is shown: departments are never deleted, so a
        // document's department key is enough to say it has one, with no lookup per document
        const QString no =
            QStringLiteral(" FROM ") + galva + QStringLiteral(" JOIN ") + rindas + QStringLiteral(" ON ") +
            saite + QStringLiteral(" = ") + galva + QStringLiteral(".ISN + 0") + prece0 +
            (g.nodalasNosaukums ? QStringLiteral(" JOIN N_DEPART ON N_DEPART.ISN = ") + nodala +
                                      QStringLiteral(" + 0 WHERE ") + kur
                                : QStringLiteral(" WHERE ") + nodala + QStringLiteral(" IS NOT NULL AND (") +
                                      kur + QLatin1Char(')'));
        if (pedejieAkti) {
            // Each act line carries the latest act date of its department and goods item, found by
            // one window over the acts read once, not by a lookup per line.
            zari << QStringLiteral("SELECT ") +
                        (g.nodalasNosaukums ? QStringLiteral("W.NOD_GNOS, ") : QString()) +
                        QStringLiteral("W.ISPRECE ISPRECE, SUM(W.DAUDZUMS) DAUDZUMS,") +
                        (summa.isEmpty() ? QString()
                         : uzLinijas     ? QStringLiteral(" 0 SUMMA,")
                                         : QStringLiteral(" SUM(W.SUMMA) SUMMA,")) +
                        QStringLiteral(" %1 FLAG").arg(z.flag) + kartei(QStringLiteral("W.SUMMA")) +
                        QStringLiteral(" FROM (SELECT ") + nodNos + prece + QStringLiteral(" ISPRECE, ") +
                        lAlias + QStringLiteral(".DAUDZUMS DAUDZUMS, ") +
                        (summa.isEmpty() ? QString() : nauda + QStringLiteral(" SUMMA, ")) +
                        QStringLiteral("O_PRATL_PAV.DATUMS DATUMS, O_PRATL_PAV.NEAPSTIPR NEAPSTIPR, "
                                       "MAX(O_PRATL_PAV.DATUMS) OVER (PARTITION BY O_PRATL_PAV.ISNODALA, ") +
                        prece + QStringLiteral(") PEDEJAIS") + no +
                        QStringLiteral(") W WHERE W.DATUMS = W.PEDEJAIS") +
                        AktaApstiprinasana(p.ApstiprinasanasVeids, QStringLiteral("W")) +
                        QStringLiteral(" GROUP BY ") +
                        (g.nodalasNosaukums ? QStringLiteral("W.NOD_GNOS, ") : QString()) +
                        QStringLiteral("W.ISPRECE");
            continue;
        }
        zari << QStringLiteral("SELECT ") + nodNos + prece + QStringLiteral(" ISPRECE, SUM(") + lAlias +
                    QStringLiteral(".DAUDZUMS) DAUDZUMS,") + summa + QStringLiteral(" %1 FLAG").arg(z.flag) +
                    kartei(nauda) + no + QStringLiteral(" GROUP BY ") +
                    (g.nodalasNosaukums ? QStringLiteral("N_DEPART.GNOS, ") : QString()) + prece;
    }
    s.zari = zari.join(QStringLiteral(" UNION ALL "));
    s.karte = karte;
    s.arSummu = !p.TikaiDaudzumi;
    const db::Condition precem = PrecuNosacijumi(p);
    if (!precem.isEmpty()) {
        s.precem = QStringLiteral(" WHERE ") + precem.sql(PrecuKolonnas(), QStringLiteral("G_"));
        const db::Params vertibas = precem.params(QStringLiteral("G_"));
        for (const auto& [n, v] : vertibas.items())
            r.parametri.set(n, v);
    }
    r.parametri.set(QStringLiteral("DAT_NO"), QDateTime(p.DatNo, QTime(0, 0)));
    r.parametri.set(QStringLiteral("DAT_LIDZ"), QDateTime(p.DatLidz, QTime(0, 0)));
    if (baze.optimizets) r.parametri.set(QStringLiteral("PEDATLDAT"), QDateTime(baze.datums, QTime(0, 0)));
    return s;
}

// The goods card's join under the select head, as the rows are named.
const QString PrecesKartei = QStringLiteral(" JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA + 0");

QString Kartosana(const ApgrozijumaPieprasijums& p) {
    return p.TikaiDaudzumi ? QStringLiteral(" ORDER BY 1, 2, 3") : QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

} // namespace

ApgrozijumaSql ApgrozijumaVaicajums(const ApgrozijumaPieprasijums& p, const SakumaBaze& baze) {
    Sastavs s = Sastadit(p, baze);
    const Galva& g = s.g;
    const bool arKarte = s.karte.any();
    // The branches sum their lines per goods item (and department name) on small keys, and their rows
    // are summed once more into one row per goods item, a column pair per FLAG; only then is each item
    // named from its goods card, group and supplier, and the goods conditions apply there. Naming and
    // ordering by names per item rather than per branch row keeps the wide sort small.
    QString kolonnas, saraksts;
    for (int f = 1; f <= ApgrozijumaZari; ++f) {
        kolonnas += QStringLiteral(", SUM(IIF(U.FLAG = %1, U.DAUDZUMS, 0)) D%1").arg(f);
        saraksts += QStringLiteral(", X.D%1").arg(f);
        if (s.arSummu) {
            kolonnas += QStringLiteral(", SUM(IIF(U.FLAG = %1, U.SUMMA, 0)) S%1").arg(f);
            if (arKarte) {
                kolonnas += (s.karte.reizinat[f] ? QStringLiteral(", SUM(IIF(U.FLAG = %1, U.SK, 0)) SK%1")
                                                 : QStringLiteral(", 0 SK%1"))
                                .arg(f);
                kolonnas += (s.karte.dalit[f] ? QStringLiteral(", SUM(IIF(U.FLAG = %1, U.SD, 0)) SD%1")
                                              : QStringLiteral(", 0 SD%1"))
                                .arg(f);
                saraksts += QStringLiteral(
                                ", X.S%1 + X.SK%1 * (1 + COALESCE(N_KLPREC.NODOKLIS, 0) / 100.0) + X.SD%1 / "
                                "(1 + COALESCE(N_KLPREC.NODOKLIS, 0) / 100) S%1")
                                .arg(f);
            } else {
                saraksts += QStringLiteral(", X.S%1").arg(f);
            }
        }
    }
    const QString nodGrupa = g.nodalasNosaukums ? QStringLiteral("U.NOD_GNOS") : QString();
    ApgrozijumaSql r = std::move(s.r);
    r.teksts = g.select + QStringLiteral("X.ISPRECE ISPRECE") + saraksts + QStringLiteral(" FROM (SELECT ") +
               (nodGrupa.isEmpty() ? QString() : nodGrupa + QStringLiteral(" NOD_GNOS, ")) +
               QStringLiteral("U.ISPRECE ISPRECE") + kolonnas + QStringLiteral(" FROM (") + s.zari +
               QStringLiteral(") U GROUP BY ") +
               (nodGrupa.isEmpty() ? QString() : nodGrupa + QStringLiteral(", ")) +
               QStringLiteral("U.ISPRECE) X JOIN N_KLPREC ON N_KLPREC.ISN = X.ISPRECE") + PrecesKartei +
               g.pievienot + s.precem + Kartosana(p);
    return r;
}

namespace {

// The parameters a statement names, out of the query's whole set.
void Piesaistit(db::Query& q, const db::Params& parametri) {
    for (const auto& [n, v] : parametri.items())
        if (q.paramIndex(n) >= 0) q.setParam(n, v);
}

} // namespace

bool ApgrozijumsPaNodalam(const ApgrozijumaPieprasijums& p) {
    return p.GrupesanasVeids == 4 && !p.TikaiDaudzumi && !p.AktaForma && !p.SummaraForma;
}

bool ApgrozijumuLasitSalocot(const ApgrozijumaPieprasijums& p, const SakumaBaze& b) {
    // without an act the optimised base is the firm's whole history, where nearly every item has rows
    const bool noAkta = b.optimizets && b.datums > SakumaBaze{}.datums;
    return !noAkta && !ApgrozijumsPaNodalam(p) && p.NodalasWhere.isEmpty() && p.NodalaNoWhere.isEmpty() &&
           p.NodalaUzWhere.isEmpty();
}

namespace {

// Every goods item's names in the report's order, as the naming statement gives them: its columns'
// definitions and, per goods item, its row (the head's columns, the goods key, the VAT rate last).
struct Nosaukumi {
    std::vector<db::FieldDef> lauki;
    std::vector<std::vector<db::Value>> rindas;
};

Nosaukumi Nosaukt(db::Connection& c, db::Transaction* tr, const QString& sql, const db::Params& parametri) {
    db::Query n(c, sql, tr);
    Piesaistit(n, parametri);
    n.open();
    Nosaukumi r;
    for (int i = 0; i < n.fieldCount(); ++i) {
        db::FieldDef d;
        d.name = n.fieldName(i).toUpper();
        d.type = n.fieldType(i);
        if (d.type == db::FieldType::Text) d.size = n.fieldSize(i);
        r.lauki.push_back(d);
    }
    for (; !n.eof(); n.next())
        r.rindas.push_back(n.rowValues());
    return r;
}

} // namespace

bool LasitApgrozijumu(db::Connection& c, db::Transaction* tr, const ApgrozijumaPieprasijums& p,
                      const SakumaBaze& baze, std::vector<db::FieldDef>& lauki,
                      std::vector<std::vector<db::Value>>& rindas) {
    if (ApgrozijumsPaNodalam(p)) return false;
    const Sastavs s = Sastadit(p, baze, true);
    const bool arKarte = s.karte.any();
    // each goods item named once from its card, group and supplier, in the report's order (its head's
    // columns and the goods key, which leaves no two rows alike); those without rows are passed over
    QString kartosana = QStringLiteral("1");
    for (int i = 2; i <= GalvasKolonnas(p) + 1; ++i)
        kartosana += QStringLiteral(", %1").arg(i);
    // per goods item and FLAG its quantity, and its money with the sums still to take the card's rate
    const int platums = s.arSummu ? (arKarte ? 4 : 2) : 1;
    const size_t rinda = size_t(platums) * (ApgrozijumaZari + 1);
    const QString nosaukumi =
        s.g.select + QStringLiteral("N_KLPREC.ISN ISPRECE, N_KLPREC.NODOKLIS FROM N_KLPREC") + PrecesKartei +
        s.g.pievienot + s.precem + QStringLiteral(" ORDER BY ") + kartosana;
    // Every goods card is a wide record the engine unpacks whole, about a second per 100,000 goods, so
    // a reading in a read-only snapshot with no goods conditions names the goods on an attachment of
    // its own while the figures are summed. That snapshot begins a moment later: a card changed in
    // between reads as it is now, and no figure comes from it. Any other reading may hold cards of its
    // own not yet committed, which only its attachment sees, and names them after the figures. The
    // second attachment reads every card, each marked whether the report shows it, so that a goods item
    // left out for its group or supplier is told from one whose card is gone.
    std::future<std::optional<Nosaukumi>> blakus;
    if (tr && tr->kind() == db::Transaction::Kind::ReadOnlySnapshot && s.precem.isEmpty()) {
        const auto visiem = [](QString j) {
            return j.replace(QStringLiteral(" JOIN "), QStringLiteral(" LEFT JOIN "));
        };
        const QString blakusSql =
            s.g.select + QStringLiteral("N_KLPREC.ISN ISPRECE, N_KLPREC.NODOKLIS, IIF(N_PRGRUP.ISN IS NULL") +
            (s.g.pievienotaAtslega.isEmpty() ? QString()
                                             : QStringLiteral(" OR %1 IS NULL").arg(s.g.pievienotaAtslega)) +
            QStringLiteral(", 0, 1) RADIT FROM N_KLPREC") + visiem(PrecesKartei) + visiem(s.g.pievienot) +
            QStringLiteral(" ORDER BY ") + kartosana;
        blakus =
            std::async(std::launch::async, [params = c.params(), sql = blakusSql, parametri = s.r.parametri] {
                std::unique_ptr<db::Connection> otrs;
                try {
                    otrs = db::Connection::attach(params);
                } catch (const db::Error&) {
                    // no second attachment to be had (a server's limit, say): named after the figures
                    return std::optional<Nosaukumi>();
                }
                const auto t = otrs->newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                return std::optional<Nosaukumi>(Nosaukt(*otrs, t.get(), sql, parametri));
            });
    }
    QHash<int, size_t> vietas;
    std::vector<double> summas;
    {
        db::Query u(c,
                    QStringLiteral("SELECT U.ISPRECE, U.FLAG, U.DAUDZUMS") +
                        (s.arSummu ? QStringLiteral(", U.SUMMA") : QString()) +
                        (arKarte ? QStringLiteral(", U.SK, U.SD") : QString()) + QStringLiteral(" FROM (") +
                        s.zari + QStringLiteral(") U"),
                    tr);
        Piesaistit(u, s.r.parametri);
        for (u.open(); !u.eof(); u.next()) {
            const int prece = u.field(0).asInt();
            int flag = u.field(1).asInt(), zime = 1;
            if (flag >= Virsgramata::kods) std::tie(flag, zime) = Virsgramata::noKoda(flag);
            auto v = vietas.constFind(prece);
            if (v == vietas.cend()) {
                v = vietas.insert(prece, summas.size());
                summas.resize(summas.size() + rinda, 0.0);
            }
            if (flag < 1 || flag > ApgrozijumaZari) continue;
            double* x = summas.data() + *v + size_t(flag) * size_t(platums);
            for (int i = 0; i < platums; ++i)
                x[i] += zime * u.field(2 + i).asDouble();
        }
    }
    std::optional<Nosaukumi> blakusNosaukti;
    if (blakus.valid()) blakusNosaukti = blakus.get();
    if (blakusNosaukti) {
        // the rows the report shows, without their mark; a goods item whose card is gone since the
        // figures' snapshot began (merged into another, say) keeps its line: the goods are named
        // again in that snapshot
        Nosaukumi& b = *blakusNosaukti;
        const size_t atslega = b.lauki.size() - 3;
        qsizetype kartes = 0;
        std::vector<std::vector<db::Value>> radit;
        for (std::vector<db::Value>& r : b.rindas) {
            kartes += vietas.contains(r[atslega].toInt());
            if (r.back().toInt() != 1) continue;
            r.pop_back();
            radit.push_back(std::move(r));
        }
        b.rindas = std::move(radit);
        b.lauki.pop_back();
        if (kartes < vietas.size()) blakusNosaukti.reset();
    }
    Nosaukumi n = blakusNosaukti ? std::move(*blakusNosaukti) : Nosaukt(c, tr, nosaukumi, s.r.parametri);
    // the head and the goods key; the VAT rate is read, not shown
    const int vardi = int(n.lauki.size()) - 1;
    lauki.assign(n.lauki.begin(), n.lauki.end() - 1);
    for (int f = 1; f <= ApgrozijumaZari; ++f) {
        lauki.push_back({ApgrozijumaDaudzums(f), db::FieldType::Real});
        if (s.arSummu) lauki.push_back({ApgrozijumaSumma(f), db::FieldType::Real});
    }
    const int precesLauks = vardi - 1;
    rindas.reserve(size_t(vietas.size()));
    for (std::vector<db::Value>& r : n.rindas) {
        const auto v = vietas.constFind(r[size_t(precesLauks)].toInt());
        if (v == vietas.cend()) continue;
        const double nodoklis = arKarte ? r[size_t(vardi)].toDouble() : 0.0;
        r.pop_back();
        const double* x = summas.data() + *v;
        for (int f = 1; f <= ApgrozijumaZari; ++f) {
            const double* y = x + size_t(f) * size_t(platums);
            r.emplace_back(y[0]);
            if (!s.arSummu) continue;
            r.emplace_back(arKarte ? y[1] + y[2] * (1 + nodoklis / 100.0) + y[3] / (1 + nodoklis / 100)
                                   : y[1]);
        }
        rindas.push_back(std::move(r));
    }
    return true;
}

ApgrozijumaKolonnas& ApgrozijumaKolonnas::operator+=(const ApgrozijumaKolonnas& o) {
    SAK_ATLIK += o.SAK_ATLIK, SANEMTS += o.SANEMTS, PARV_UZ += o.PARV_UZ, IZRAKST += o.IZRAKST;
    PARV_NO += o.PARV_NO, ATGR += o.ATGR, BEIG_ATLIK += o.BEIG_ATLIK;
    S_SAK_ATLIK += o.S_SAK_ATLIK, S_SANEMTS += o.S_SANEMTS, S_PARV_UZ += o.S_PARV_UZ,
        S_IZRAKST += o.S_IZRAKST;
    S_PARV_NO += o.S_PARV_NO, S_ATGR += o.S_ATGR, S_BEIG_ATLIK += o.S_BEIG_ATLIK;
    return *this;
}

AtlikumuKolonnas& AtlikumuKolonnas::operator+=(const AtlikumuKolonnas& o) {
    SAK_ATLIK += o.SAK_ATLIK, SANEMTS += o.SANEMTS, IZRAKST += o.IZRAKST, ATGR += o.ATGR;
    BEIG_ATLIK += o.BEIG_ATLIK;
    return *this;
}

const QString& ApgrozijumaDaudzums(int flag) {
    static const QStringList v = [] {
        QStringList l;
        for (int f = 0; f <= ApgrozijumaZari; ++f)
            l << QStringLiteral("D%1").arg(f);
        return l;
    }();
    return v.at(flag);
}

const QString& ApgrozijumaSumma(int flag) {
    static const QStringList v = [] {
        QStringList l;
        for (int f = 0; f <= ApgrozijumaZari; ++f)
            l << QStringLiteral("S%1").arg(f);
        return l;
    }();
    return v.at(flag);
}

AtlikumuKolonnas SalocitAtlikumam(int flag, double daudzums) {
    const ApgrozijumaKolonnas a = SalocitApgrozijumu(flag, daudzums, 0, 0, 0, 0);
    AtlikumuKolonnas k;
    k.SAK_ATLIK = a.SAK_ATLIK;
    k.SANEMTS = a.SANEMTS + a.PARV_UZ;
    k.IZRAKST = a.IZRAKST + a.PARV_NO;
    k.ATGR = a.ATGR;
    k.BEIG_ATLIK = a.BEIG_ATLIK;
    return k;
}

ApgrozijumaKolonnas SalocitSummarai(int flag, double daudzums, double summa) {
    ApgrozijumaKolonnas k = SalocitApgrozijumu(flag, daudzums, summa, 0, 0, 0);
    k.SANEMTS += k.PARV_UZ, k.S_SANEMTS += k.S_PARV_UZ;
    k.IZRAKST += k.PARV_NO, k.S_IZRAKST += k.S_PARV_NO;
    k.PARV_UZ = k.PARV_NO = k.S_PARV_UZ = k.S_PARV_NO = 0;
    return k;
}

ApgrozijumaKolonnas SalocitApgrozijumu(int flag, double daudzums, double summa, double litraza,
                                       double brutosvars, int daudzumaVeids) {
    const double q = daudzumaVeids == 1   ? daudzums * litraza
                     : daudzumaVeids == 2 ? daudzums * brutosvars
                                          : daudzums;
    ApgrozijumaKolonnas k;
    switch (flag) {
    case 1:
    case 3:
    case 9:
    case 11:
        k.SAK_ATLIK = q, k.S_SAK_ATLIK = summa;
        break;
    case 5:
    case 7:
    case 13:
        k.SAK_ATLIK = -q, k.S_SAK_ATLIK = -summa;
        break;
    case 4:
        k.SANEMTS = q, k.S_SANEMTS = summa;
        break;
    case 6:
        k.IZRAKST = q, k.S_IZRAKST = summa;
        break;
    case 8:
        k.ATGR = -q, k.S_ATGR = -summa;
        break;
    case 10:
        k.ATGR = q, k.S_ATGR = summa;
        break;
    case 12:
        k.PARV_UZ = q, k.S_PARV_UZ = summa;
        break;
    case 14:
        k.PARV_NO = q, k.S_PARV_NO = summa;
        break;
    default:
        break;
    }
    k.BEIG_ATLIK = k.SAK_ATLIK + k.SANEMTS + k.PARV_UZ - k.IZRAKST - k.PARV_NO + k.ATGR;
    k.S_BEIG_ATLIK = k.S_SAK_ATLIK + k.S_SANEMTS + k.S_PARV_UZ - k.S_IZRAKST - k.S_PARV_NO + k.S_ATGR;
    return k;
}
