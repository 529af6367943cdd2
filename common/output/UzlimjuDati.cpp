/*
 * Builds the SQL statement and parameters from which print layouts get their data, one row per
 * goods line of a document or per goods item. PlauktuZimjuDati picks by kind a FROM list
 * (uzlAvots) and a column list (one function per kind), and puts the caller's condition and order
 * between and after them. The column functions return text without FROM, so their table names must
 * match the joins that uzlAvots makes for the same kind. Column aliases are the contract with the
 * layouts: several kinds give the same alias to different sources, or fill it with a placeholder.
 */
#include "common/output/UzlimjuDati.h"
#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QLocale>

namespace {

// Columns of the goods item and its group, shared by all kinds that read goods. The FROM list must
// hold N_KLPREC and N_PRGRUP under these names, without aliases. GNOS and PARDCENA1 are listed
// twice on purpose of naming: once plain and once under a second alias.
QString uzlPrecesKolonnas() {
    QStringList k = {"N_KLPREC.ISN",           "N_KLPREC.ARTIKULS",
                     "N_KLPREC.GNOS AS PRECE", "N_KLPREC.GNOS",
                     "N_KLPREC.LITRAZA",       "N_KLPREC.ARTIKULS2",
                     "N_KLPREC.MERVIENIBA",    "N_KLPREC.MERV_UZLIME",
                     "N_KLPREC.PARDCENA1",     "N_KLPREC.PARDCENA1 AS PARDCENA01",
                     "N_KLPREC.VALSTS"};
    for (int i = 3; i <= 7; ++i)
        k << QStringLiteral("N_KLPREC.ARTIKULS%1").arg(i);
    k << QStringList{"N_KLPREC.DERDIENAS",
                     "N_KLPREC.KOMENTARS AS PREC_KOMENTARS",
                     "N_KLPREC.GNOS2",
                     "N_KLPREC.GNOS3",
                     "N_KLPREC.GNOS4",
                     "N_KLPREC.INOS",
                     "N_KLPREC.GNOS_RUS AS PRECE_RUS",
                     "N_KLPREC.GNOSUZLIME1",
                     "N_KLPREC.GNOSUZLIME2",
                     "N_KLPREC.VALSTS_RUS",
                     "N_KLPREC.GNOSPLZIME1",
                     "N_KLPREC.GNOSPLZIME2"};
    for (int i = 2; i <= 16; ++i)
        k << QStringLiteral("N_KLPREC.PARDCENA%1").arg(i);
    k << QStringLiteral("N_KLPREC.ISPRKLIENT");
    // Divisor that takes the tax out of a price that includes it. A NODOKLIS of 21 makes it 1.21,
    // so a PARDCENA1 of 12.10 becomes 10.00; a missing rate counts as 0 and leaves the price as it
    // is.
    const QString pvn = QStringLiteral("(1+COALESCE(N_KLPREC.NODOKLIS,0)/100)");
    k << QStringLiteral("N_KLPREC.PARDCENA1/%1 AS PARDCENA1BEZPVN").arg(pvn)
      << QStringLiteral("N_KLPREC.PARDCENA1/%1 AS PARDCENA01BEZPVN").arg(pvn);
    // Starts at 2 because price 1 was added above with its two aliases. The first arg fills both
    // places of %1, the column and its alias, and the second puts in the divisor.
    for (int i = 2; i <= 16; ++i)
        k << QStringLiteral("N_KLPREC.PARDCENA%1/%2 AS PARDCENA%1BEZPVN").arg(i).arg(pvn);
    k << QStringList{"N_KLPREC.ALKOHOLS",
                     "N_KLPREC.PAKALPOJ",
                     "N_KLPREC.SKKASTE",
                     "N_KLPREC.GLABTEMP",
                     "N_KLPREC.MUITASKODS",
                     "N_KLPREC.KN_KODS",
                     "N_KLPREC.NODOKLIS AS PREC_PVN",
                     "N_KLPREC.BILDE",
                     "N_KLPREC.BILDE2",
                     "N_PRGRUP.GNOS AS PR_GRUPA",
                     "N_PRGRUP.GNOS2 AS PR_GRUPA2",
                     "N_PRGRUP.GNOS_RUS AS PR_GRUPA_RUS",
                     "N_PRGRUP.ATLAIDE1",
                     "N_PRGRUP.ATLAIDE2",
                     "N_PRGRUP.ATLAIDE3",
                     "N_KLPREC.WWW_COMENT",
                     "N_KLPREC.WWW_COMENT2",
                     "N_KLPREC.WWW_COMENT3"};
    // The number goes into three places at once: the look-up table, the key column of the goods
    // item and the alias. A subquery keeps a goods item without such a group in the result, with
    // NULL as the name.
    for (int i = 1; i <= 3; ++i)
        k << QStringLiteral("(SELECT PG.GNOS FROM N_PAPILDGRUP%1 PG WHERE PG.ISN=N_KLPREC.ISPAPILDGRUP%1) AS "
                            "PAPILDGRUPA%1")
                 .arg(i);
    k << QStringList{"N_KLPREC.AKCIJAS_VEIDS_1",
                     "N_KLPREC.AKCIJAS_VEIDS_2",
                     "N_KLPREC.VALSTS_KODS",
                     "N_KLPREC.PRIORITATE",
                     "N_KLPREC.AKCIZNOD",
                     "N_KLPREC.GARUMS",
                     "N_KLPREC.PLATUMS",
                     "N_KLPREC.AUGSTUMS",
                     "N_KLPREC.IEKSEJAIS_DIAMETRS",
                     "N_KLPREC.KOP_TILPUMS",
                     "N_KLPREC.AREJAIS_DIAMETRS",
                     "N_KLPREC.ISDEPOZITATARA",
                     "N_KLPREC.DEPOZITATARADAUDZUMS"};
    for (int i = 1; i <= 15; ++i)
        k << QStringLiteral("N_KLPREC.FIELD%1").arg(i);
    return k.join(QStringLiteral(", "));
}

// Columns of the client. They can be used only by kinds whose FROM list joins N_KLIENT, which is
// why the repricing and transfer statements leave them out. One column, GARANTTALONS, comes from
// the goods item.
QString uzlKlientaKolonnas() {
    const QStringList k = {
        "N_KLIENT.GNOS AS KLIENTS",
        "N_KLIENT.IDKODS",
        "N_KLIENT.ADRESE",
        "N_KLIENT.ADRESE2",
        "N_KLIENT.REGNR",
        "N_KLIENT.PVNKODS",
        "N_KLIENT.KONTS",
        "N_KLIENT.ISBANKA",
        "N_KLIENT.TELEFONS",
        "N_KLIENT.MOBTELEFONS",
        "N_KLIENT.SANEMPERSONA",
        "N_KLIENT.SUBSCRIBE_MAIL",
        "N_KLIENT.FAKSS",
        "N_KLIENT.GNOS_RUS AS KLIENTS_RUS",
        "N_KLIENT.ADRESE_RUS",
        "N_KLIENT.KONSIGN",
        "N_KLIENT.LIGNR",
        "N_KLIENT.LIGNO",
        "N_KLIENT.LIGLIDZ",
        "N_KLPREC.GARANTTALONS",
        "N_KLIENT.MAKSATAJS",
        "N_KLIENT.MAKSAT_REGNR",
        "N_KLIENT.MAKSAT_PVNKODS",
        "N_KLIENT.MAKSAT_ADRESE",
        "N_KLIENT.MAKSAT_ADRESE2",
        "(SELECT MB.GNOS FROM N_BANKA MB WHERE MB.ISN=N_KLIENT.MAKSAT_ISBANKA) AS MAKSAT_BANKA_NOS",
        "(SELECT MB.KODS FROM N_BANKA MB WHERE MB.ISN=N_KLIENT.MAKSAT_ISBANKA) AS MAKSAT_BANKA_KODS",
        "N_KLIENT.MAKSAT_KONTS",
        "N_KLIENT.ISIIZRLIGUMADATI",
        "N_KLIENT.IZRKOMENTPIENOS",
        "N_KLIENT.PILSETA",
        "N_KLIENT.PASTINDEKS",
        "N_KLIENT.VALSTS AS KLIENTS_VALSTS",
        "N_KLIENT.REKINAT_IIN",
        "N_KLIENT.FREELICENC",
        "(SELECT LC.GNOS FROM N_LICENC LC WHERE LC.ISN=N_KLIENT.ISLICENC) AS KL_LICENCE",
        "N_KLIENT.KLKOMENT"};
    return k.join(QStringLiteral(", "));
}

// The structural unit of a header: four columns, or seven (with sizes) for sales.
QStringList uzlStrukturv(const QString& galva, bool pilns) {
    // The header's table name is joined in with +, not with arg, so that %1 stays open and each
    // column below can fill it with its own name.
    const QString no =
        QStringLiteral("(SELECT S.%1 FROM N_KL_STRV S WHERE S.ISN=") + galva + QStringLiteral(".ISKLSTRV)");
    QStringList k;
    // The full form also casts name and address to a fixed VARCHAR(100); the short form leaves the
    // column types as they are. The aliases are the same in both, so a layout sees no difference
    // in names.
    if (pilns) {
        k << QStringLiteral("CAST(%1 AS VARCHAR(100)) AS KL_STRUKTURV").arg(no.arg("GNOS"))
          << QStringLiteral("CAST(%1 AS VARCHAR(100)) AS KL_STRUKTURV_ADR").arg(no.arg("ADRESE"));
    } else {
        k << no.arg("GNOS") + QStringLiteral(" AS KL_STRUKTURV")
          << no.arg("ADRESE") + QStringLiteral(" AS KL_STRUKTURV_ADR");
    }
    k << no.arg("TELEFONS1") + QStringLiteral(" AS KL_STRUKTURV_TELEF1")
      << no.arg("PIEZIMES1") + QStringLiteral(" AS KL_STRUKTURV_PIEZIMES1");
    if (pilns)
        k << no.arg("NOZARE") + QStringLiteral(" AS KL_STRUKTURV_NOZARE")
          << no.arg("AUTO_GADS") + QStringLiteral(" AS KL_STRUKTURV_AUTO_GADS")
          << no.arg("AUTO_DZINEJS") + QStringLiteral(" AS KL_STRUKTURV_AUTO_DZINEJS");
    return k;
}

// The structural unit with the header's CAV_NR.
QStringList uzlCav(const QString& galva, bool garumi) {
    // CAV_NR is matched here instead of the key ISN, so more than one unit could fit. FIRST 1
    // holds the subquery to a single row, as a subquery used as a column must not return several.
    const QString no = QStringLiteral("(SELECT FIRST 1 S.%1 FROM N_KL_STRV S WHERE S.CAV_NR=") + galva +
                       QStringLiteral(".CAV_NR)");
    // With garumi the text columns are cast to VARCHAR(50). CAV_NO and CAV_LIDZ below do not pass
    // through this lambda and keep their own type.
    auto teksts = [&](const char* kol, const char* vards) {
        return garumi ? QStringLiteral("CAST(%1 AS VARCHAR(50)) AS %2").arg(no.arg(kol), vards)
                      : QStringLiteral("%1 AS %2").arg(no.arg(kol), vards);
    };
    return {teksts("GNOS", "STRV_GNOS_CAV"),
            teksts("NOVADS", "STRV_NOVADS_CAV"),
            teksts("PAGASTS", "STRV_PAGASTS_CAV"),
            teksts("ADRESE", "STRV_ADRESE_CAV"),
            no.arg("CAV_NO") + QStringLiteral(" AS CAV_NO"),
            no.arg("CAV_LIDZ") + QStringLiteral(" AS CAV_LIDZ")};
}

// Both look-ups go from the client's ISBANKA, so the statement must join N_KLIENT.
QStringList uzlBanka() {
    return {"(SELECT B.GNOS FROM N_BANKA B WHERE B.ISN=N_KLIENT.ISBANKA) AS BANKA_NOS",
            "(SELECT B.KODS FROM N_BANKA B WHERE B.ISN=N_KLIENT.ISBANKA) AS BANKA_KODS"};
}

// Weight of the whole line: a goods weight of 2.5 and a quantity of 4 give 10. There is no
// COALESCE, so a missing weight gives NULL and not 0.
QStringList uzlSvars(const QString& rinda) {
    return {QStringLiteral("N_KLPREC.BRUTOSVARS*%1.DAUDZUMS AS BRUTO").arg(rinda),
            QStringLiteral("N_KLPREC.NETTO*%1.DAUDZUMS AS NETO").arg(rinda)};
}

// `rinda` is the line table, whose ISSERTIF names the certificate of that line. With vardsPrecei
// the certificate of the goods item itself (ISSERTIF1) is added under its own alias, so the two
// can differ in one row.
QStringList uzlSertif(const QString& rinda, bool vardsPrecei, bool garumi) {
    const QString gnos =
        QStringLiteral("(SELECT SE.GNOS FROM N_SERTIF SE WHERE SE.ISN=%1.ISSERTIF)").arg(rinda);
    QStringList k;
    k << (garumi ? QStringLiteral("CAST(%1 AS VARCHAR(70)) AS SERTIFIKATS").arg(gnos)
                 : gnos + " AS SERTIFIKATS")
      << QStringLiteral(
             "(SELECT SE.DERIGSLIDZ FROM N_SERTIF SE WHERE SE.ISN=%1.ISSERTIF) AS SERTIF_DERIGSLIDZ")
             .arg(rinda);
    if (vardsPrecei)
        k << QStringLiteral(
            "CAST((SELECT SE.GNOS FROM N_SERTIF SE WHERE SE.ISN=N_KLPREC.ISSERTIF1) AS VARCHAR(70)) "
            "AS SERTIF_PRECE");
    return k;
}

// Kept apart from uzlSertif because orders take this date without the name SERTIF_PRECE that
// belongs to it.
QString uzlSertifPrecei() {
    return QStringLiteral(
        "(SELECT SE.DERIGSLIDZ FROM N_SERTIF SE WHERE SE.ISN=N_KLPREC.ISSERTIF1) AS SERTIF_PRECE_DERIGSLIDZ");
}

// The cast gives the parameter a type, which the database cannot work out for a bare parameter in
// a column list. PlauktuZimjuDati looks for this parameter's name in the finished text and sets
// its value then.
const QString uzlFullname = QStringLiteral("CAST(:FULLNAME AS VARCHAR(60)) AS FULLNAME");
// Constant date for columns that a kind has to supply but has no value for.
const QString uzl1900 = QStringLiteral("CAST('01.01.1900' AS TIMESTAMP)");

// The length is raised to at least 1, because an empty text would otherwise ask for VARCHAR(0),
// which SQL does not allow.
QString uzlTeksts(const QString& v, int garums) {
    return QStringLiteral("CAST(%1 AS VARCHAR(%2))").arg(db::sqlQuote(v)).arg(qMax(garums, 1));
}

// The rate as SQL text: a point as the decimal separator whatever the locale.
QString uzlSkaitlis(double v) {
    // Fifteen significant digits are as many as a double holds reliably, so 0.702804 is written as
    // such, without a tail of binary noise; 1.0 becomes "1".
    return QString::number(v, 'g', 15);
}

// The FROM list of a kind with its joins, and the tables whose columns a condition or an order
// may name there.
struct UzlAvots {
    QString no; // " FROM … WHERE 1=1"
    QStringList tabulas;
};

// One look-up table and the header column that holds its key. aizstajvards is the alias, needed
// when the same table is joined a second time; nullptr joins the table under its own name.
struct UzlSaite {
    const char* tabula;
    const char* galvasKolonna;
    const char* aizstajvards = nullptr;
};

// Lines joined to their header and goods item (with its group), then the header's look-ups.
UzlAvots uzlRindas(const char* rinda, const char* galva, const char* rindasSaite,
                   std::initializer_list<UzlSaite> saites) {
    UzlAvots a;
    // Inner joins for header and goods item: a line lacking either is left out. The group is a
    // left join, so goods without a group remain.
    a.no = QStringLiteral(" FROM %1 JOIN %2 ON %2.ISN=%1.%3 JOIN N_KLPREC ON N_KLPREC.ISN=%1.ISPRECE LEFT "
                          "JOIN N_PRGRUP ON N_PRGRUP.ISN=N_KLPREC.ISPRGRUPA")
               .arg(QLatin1String(rinda), QLatin1String(galva), QLatin1String(rindasSaite));
    a.tabulas = QStringList{QLatin1String(rinda), QLatin1String(galva), QStringLiteral("N_KLPREC"),
                            QStringLiteral("N_PRGRUP")};
    for (const UzlSaite& s : saites) {
        const QString t = QLatin1String(s.tabula);
        // The name used in the join condition. For the receiving department of a transfer the
        // result is " LEFT JOIN N_DEPART NODUZ ON NODUZ.ISN=O_PARPAV.ISNODALAUZ"; without an
        // alias, table and name are the same.
        const QString v = s.aizstajvards ? QLatin1String(s.aizstajvards) : t;
        a.no += QStringLiteral(" LEFT JOIN %1 ON %2.ISN=%3.%4")
                    .arg(s.aizstajvards ? t + QLatin1Char(' ') + v : t, v, QLatin1String(galva),
                         QLatin1String(s.galvasKolonna));
        // The list takes the table's real name once and never the alias. In a transfer, N_DEPART
        // in a condition or order therefore means the department joined without an alias, the
        // sending one.
        if (!a.tabulas.contains(t)) a.tabulas << t;
    }
    // A condition that is always true, so that the caller can append " AND " and its own condition
    // without asking whether one came before.
    a.no += QStringLiteral(" WHERE 1=1");
    return a;
}

// Line table, header table and the key between them for each kind, then the header's look-ups. A
// look-up table missing here cannot be named in the caller's condition or order, even where the
// column list reads it by subquery, as orders do with N_MASINA and receiving waybills with
// N_AGENTS.
UzlAvots uzlAvots(unsigned veids) {
    switch (veids) {
    case 1:
    case 3:
        return uzlRindas("O_PRCOUT", "O_PAVOUT", "ISPAVOUT",
                         {{"N_DEPART", "ISNODALA"},
                          {"N_KLIENT", "ISKLIENT"},
                          {"N_MASINA", "ISMASINA"},
                          {"N_AGENTS", "ISAGENTS"},
                          {"O_APMKONTI", "ISAPMAKSVEIDS"}});
    case 2:
        return uzlRindas("O_ATGPRC", "O_ATGPAV", "ISATGPAV",
                         {{"N_KLIENT", "ISKLIENT"},
                          {"N_DEPART", "ISNODALA"},
                          {"N_MASINA", "ISMASINA"},
                          {"N_AGENTS", "ISAGENTS"}});
    // Goods items without a document: no line or header table exists, so the condition and order
    // can name only these two tables.
    case 4:
        return {
            QStringLiteral(" FROM N_KLPREC LEFT JOIN N_PRGRUP ON N_PRGRUP.ISN=N_KLPREC.ISPRGRUPA WHERE 1=1"),
            {QStringLiteral("N_KLPREC"), QStringLiteral("N_PRGRUP")}};
    case 5:
        return uzlRindas("O_PARCPR", "O_PARCPV", "ISPARCPV", {{"N_DEPART", "ISNODALA"}});
    case 6:
        // Two departments from one table: the sending one keeps the name N_DEPART, the receiving
        // one gets the alias NODUZ that uzlParvietosana reads.
        return uzlRindas(
            "O_PARPRC", "O_PARPAV", "ISPARVPAV",
            {{"N_DEPART", "ISNODALANO"}, {"N_DEPART", "ISNODALAUZ", "NODUZ"}, {"N_MASINA", "ISMASINA"}});
    case 7:
        return uzlRindas("O_PASPRC", "O_PASPAV", "ISPASPAV",
                         {{"N_KLIENT", "ISKLIENT"},
                          {"N_AGENTS", "ISAGENTS"},
                          {"O_APMKONTI", "ISAPMAKSVEIDS"},
                          {"N_DEPART", "ISNODALA"}});
    case 8:
        return uzlRindas("O_PRECE", "O_PAVADZ", "ISPAVADZ",
                         {{"N_KLIENT", "ISKLIENT"}, {"N_DEPART", "ISNODALA"}});
    // Kind 9 does not come here, as PlauktuZimjuDati answers it before the call.
    default:
        throw core::Error(QStringLiteral("Nezināms dokumenta veids: %1").arg(veids));
    }
}

// "N_KLPREC.GNOS", "O_PRCOUT.ISN DESC": columns of the list, each ascending unless DESC follows.
QString uzlKartiba(const QStringList& kartiba, const db::ColumnList& kolonnas) {
    QStringList dalas;
    for (const QString& k : kartiba) {
        // simplified() trims and reduces runs of blanks, so "  O_PRCOUT.ISN   desc " splits into
        // two words; an entry of blanks alone is skipped.
        const QStringList v = k.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (v.isEmpty()) continue;
        // value(1) gives an empty string when no direction follows, where v[1] would read past the
        // end.
        const QString virziens = v.value(1).toUpper();
        if (v.size() > 2 || (v.size() == 2 && virziens != u"ASC" && virziens != u"DESC"))
            throw core::Error(QStringLiteral("Nepareiza kārtošana: \"%1\"").arg(k));
        // The caller's own text is not copied into the statement: the column goes through
        // kolonnas.sql and the direction is a fixed word.
        dalas << kolonnas.sql(v[0]) + (virziens == u"DESC" ? QStringLiteral(" DESC") : QString());
    }
    return dalas.join(QStringLiteral(", "));
}

// ---- sales waybills (kinds 1 and 3)

// `linijas`: the kind's FROM list with the condition; `p` its parameters. The left joins add no
// rows, so the look-ups see the same lines as the statement.
QString uzlIzrakstisana(db::Connection& c, const QString& linijas, const db::Params& p, double r) {
    // The department of one matching waybill, used to choose the accounts. The query reuses the
    // FROM list and condition of the main statement, so it needs the same parameters.
    const qint64 nodala =
        db::scalar<qint64>(c, QStringLiteral("SELECT FIRST 1 O_PAVOUT.ISNODALA") + linijas, p);
    QString sd, sk, pk;
    {
        // One row of accounts is read, valid for all departments or for this one. If there is
        // none, the three texts stay empty and appear below as empty columns.
        db::Query q(c,
                    QStringLiteral("SELECT FIRST 1 PARD_18_D, PARD_18_K, PARD_18_PVN FROM O_IZRKONTI WHERE "
                                   "VISAS_NODALAS='T' OR ISNODALA=:N"));
        q.setParam(u"N", nodala);
        q.open();
        if (!q.eof()) {
            sd = q.field(0).asString();
            sk = q.field(1).asString();
            pk = q.field(2).asString();
        }
    }
    // Percentages as fractions to be added to 1, so a discount is a negative number: a PIECENOJ of
    // -10 gives -0.10 and the factor 0.90. NULL counts as no change.
    const QString P = QStringLiteral("(COALESCE(O_PRCOUT.PIECENOJ,0)/100)");
    const QString S = QStringLiteral("(COALESCE(O_PRCOUT.SKONTO_ATL,0)/100)");
    QString reverss;
    {
        // Totals of the reverse-charge lines, one per PVN_REVERSS code of the goods item. linijas
        // already ends in a WHERE clause, so the extra conditions are joined with AND, and
        // grouping comes last.
        db::Query q(c, QStringLiteral(
                           "SELECT N_KLPREC.PVN_REVERSS, SUM(O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+%1)*(1+%2))")
                               .arg(P, S) +
                           linijas +
                           QStringLiteral(" AND O_PAVOUT.PVN_REVERSS='T' AND N_KLPREC.PVN_REVERSS>0 GROUP BY "
                                          "N_KLPREC.PVN_REVERSS ORDER BY N_KLPREC.PVN_REVERSS"));
        q.setParams(p);
        q.open();
        const QLocale lok; // the system's decimal separator
        // Each code adds one line, such as "R2: 150.00 EUR" with a decimal point as separator.
        // With no such lines the text stays empty.
        for (; !q.eof(); q.next())
            reverss += QStringLiteral("R%1: %2 EUR\n")
                           .arg(q.field(0).asInt64())
                           .arg(lok.toString(core::roundMoney(q.field(1).asDouble()), 'f', 2));
    }

    // The rate as a literal; amounts divided by it come out in the currency of the print. At a
    // rate of 1.25 a KOPSUMMA of 250 becomes 200.
    const QString rr = uzlSkaitlis(r);
    const QString c_ = QStringLiteral("O_PRCOUT.CENA"), q_ = QStringLiteral("O_PRCOUT.DAUDZUMS");
    const QString N = QStringLiteral("(COALESCE(O_PRCOUT.NODOKLIS,0)/100)");
    QStringList k = {"N_DEPART.GNOS AS NODALA", "N_DEPART.LICENCE AS LICENCE_NOSUT",
                     "N_DEPART.ADRESE AS NOD_ADRESE", "N_DEPART.TIRDZNADR AS NOD_TIRDZNADR"};
    for (const char* n : {"NODALAUZ", "NODUZ_ADRESE", "NODUZ_TIRDZNADR", "NODUZ_REGNR", "NODUZ_PVNKODS",
                          "NODUZ_KONTS", "NODUZ_BANKA_NOS", "NODUZ_BANKA_KODS"})
        k << QStringLiteral("CAST(' ' AS VARCHAR(10)) AS %1").arg(n);
    k << QStringLiteral("N_KLPREC.PARDCENA9*%1 AS CENA9SUMMA").arg(q_);
    k << uzlSvars("O_PRCOUT") << uzlStrukturv("O_PAVOUT", true);
    // The three totals come from the header. The subquery after them adds up all lines of the
    // waybill whose goods have no reverse-charge code, including lines that the caller's condition
    // leaves out of the print.
    k << QStringLiteral("O_PAVOUT.KOPSUMMA/%1 AS KOPSUMMA").arg(rr)
      << QStringLiteral("O_PAVOUT.PVNSUMMA/%1 AS PVNKOPSUMMA").arg(rr)
      << QStringLiteral("O_PAVOUT.BEZPVNSUMMA/%1 AS BEZPVNSUMMA").arg(rr)
      << QStringLiteral(
             "(SELECT SUM(L.CENA*L.DAUDZUMS*(1+COALESCE(L.PIECENOJ,0)/100)*(1+COALESCE(L.SKONTO_ATL,0)/100)) "
             "FROM O_PRCOUT L JOIN N_KLPREC K ON K.ISN=L.ISPRECE WHERE L.ISPAVOUT=O_PAVOUT.ISN AND "
             "COALESCE(K.PVN_REVERSS,0)=0) AS BEZPVNSUMMA_NEREVERSS");
    for (const char* n : {"IEPBEZPVNSUMMA", "IEPPVNSUMMA", "DAT_ATKR", "APM_LIDZ", "ISAPMAKSVEIDS", "BANK_NR",
                          "SOFERIS", "ISKLIENT"})
        k << QStringLiteral("O_PAVOUT.%1").arg(n);
    // COALESCE on both parts, since in SQL one NULL would make the whole sum NULL.
    k << QStringLiteral("(COALESCE(O_PAVOUT.CITAS_IZM,0)+COALESCE(O_PAVOUT.CITAS2_IZM,0))/%1 AS CITAS_IZM")
             .arg(rr);
    for (const char* n : {"CITAS1_PROC", "KOMENTARS", "PZSANEMPERS", "KOMENTARSFREE", "APMAKS_SUM",
                          "APMAKS_DAT", "APMAKS_DOK", "ADRESEFREE", "APMKOMFLAG", "PASUT_NR", "PREC_KRED",
                          "PREC_DEB", "PRPVN_DEB", "PRPVN_KRED", "PZ_SERIJA", "INTRA_DARV", "KOMPLEKTEJA"})
        k << QStringLiteral("O_PAVOUT.%1").arg(n);
    k << QStringLiteral("O_PAVOUT.PAVADZ_VAL AS VALUTA");
    for (const char* n : {"KRAVAS_VEIDS", "KRAVAS_SVARS", "KRAVAS_APJOMS"})
        k << QStringLiteral("O_PAVOUT.%1").arg(n);
    k << QStringLiteral("O_PAVOUT.PIECENOJ AS PZ_PIECENOJ") << uzlBanka();
    for (const char* n : {"SKONTO_ATL", "SKONTO_SUM", "ISNODALA", "CAV_NR"})
        k << QStringLiteral("O_PAVOUT.%1").arg(n);
    k << QStringLiteral("O_APMKONTI.NOSAUKUMS AS APM_VEIDS");
    // One list serves both the separate columns and the terms of their sum below, so a name added
    // here enters both.
    const char* iepak[] = {"IEPAK_STIKLS",        "IEPAK_PLASTMASA", "IEPAK_METALS",
                           "IEPAK_PAPIRS_KOMPON", "IEPAK_KOKSNE",    "IEPAK_PET"};
    for (const char* n : {"APMNOTEIKUMI", "MARSRUTS_NO", "MARSRUTS_UZ", "TRANSP_DOK", "TRANSP_DAT_NO",
                          "TRANSP_DAT_LIDZ", "CMR_PRECNOS", "TRACKING_NO"})
        k << QStringLiteral("O_PAVOUT.%1").arg(n);
    QStringList svari;
    for (const char* n : iepak) {
        k << QStringLiteral("O_PAVOUT.%1").arg(n);
        svari << QStringLiteral("COALESCE(O_PAVOUT.%1,0)").arg(n);
    }
    // The terms are joined with '+' into one expression, each with its own COALESCE, so packaging
    // that was not filled in counts as 0.
    k << QStringLiteral("O_PAVOUT.SANEMBANKA") << svari.join('+') + QStringLiteral(" AS IEPAK_SVARS_KOPA");
    k << QStringLiteral("N_MASINA.GNOS AS MASINA") << QStringLiteral("N_MASINA.VADITAJS")
      << QStringLiteral("N_MASINA.VALSTS_NR") << QStringLiteral("N_AGENTS.GNOS AS AGENTS")
      << QStringLiteral("CAST(%1 AS DOUBLE PRECISION) AS VALKURSS").arg(rr);
    k << uzlSertif("O_PRCOUT", true, true) << uzlSertifPrecei();
    k << QStringLiteral("(SELECT A2.GNOS FROM N_AGENTS A2 WHERE A2.ISN=O_PAVOUT.ISAGENTS2) AS AGENTS2")
      << QStringLiteral("O_PAVOUT.DATUMS") << QStringLiteral("O_PAVOUT.NR_PAVADZ");
    // NODOKLIS_R prints the tax as text: on a reverse-charge waybill a line with code 2 shows
    // "R2", any other line shows its rate with two decimals, such as "21.00". The inner cast fixes
    // those two decimals.
    k << QStringLiteral("%1/%2 AS CENA").arg(c_, rr) << QStringLiteral("O_PRCOUT.NODOKLIS")
      << QStringLiteral(
             "CAST(CASE WHEN O_PAVOUT.PVN_REVERSS='T' AND O_PRCOUT.PVN_REVERSS>0 THEN 'R' || "
             "O_PRCOUT.PVN_REVERSS ELSE CAST(CAST(O_PRCOUT.NODOKLIS AS NUMERIC(9,2)) AS VARCHAR(10)) END "
             "AS VARCHAR(10)) AS NODOKLIS_R")
      << QStringLiteral("O_PRCOUT.PIECENOJ");
    // Appends "/rate" to the expression, so the expression must be a plain product. A sum at its
    // top level would have only its last term divided, unless it were put in brackets.
    auto izt = [&](const QString& e, const char* vards) {
        k << QStringLiteral("%1/%2 AS %3").arg(e, rr, vards);
    };
    // Example at rate 1 with CENA 10, PIECENOJ -10, NODOKLIS 21, DAUDZUMS 2 and no SKONTO_ATL:
    // PVNSUMMA is 10*0.9*0.21*2 = 3.78, SUMBEZPVN 20, SUMBEZPVNARATL 18, SUMARPVN 24.20 and
    // SUMARPVNARATL 21.78, which equals 18 + 3.78.
    izt(QStringLiteral("%1*(1+%2)*%3*%4*(1+%5)").arg(c_, P, N, q_, S), "PVNSUMMA");
    izt(QStringLiteral("%1*%2").arg(c_, q_), "SUMBEZPVN");
    izt(QStringLiteral("%1*(1+%2)*%3*(1+%4)").arg(c_, P, q_, S), "SUMBEZPVNARATL");
    izt(QStringLiteral("%1*(1+%2)*%3").arg(c_, N, q_), "SUMARPVN");
    izt(QStringLiteral("%1*(1+%2)*(1+%3)*%4*(1+%5)").arg(c_, P, N, q_, S), "SUMARPVNARATL");
    izt(QStringLiteral("%1*(1+%2)*(1+%3)*(1+%4)").arg(c_, P, N, S), "CENAARPVNARATLAIDI");
    // The same expression is delivered under two aliases, here and in the next line; a change to
    // one belongs in the other too.
    izt(QStringLiteral("%1*(1+%2)*(1+%3)").arg(c_, P, S), "CENABEZPVNARATLAIDI");
    izt(QStringLiteral("%1*(1+%2)*(1+%3)").arg(c_, P, S), "PARD_CENA");
    izt(QStringLiteral("%1*(1+%2)").arg(c_, N), "CENAARPVNBEZATLAIDES");
    izt(c_, "CENABEZPVNBEZATLAIDES");
    izt(QStringLiteral("%1*%2*%3").arg(c_, P, S), "ATL_SUMMA");
    // The sign follows PIECENOJ: price 10, quantity 2 and -10 percent give -2.
    izt(QStringLiteral("%1*%2*%3").arg(c_, q_, P), "ATL_KOPSUMMA");
    k << QStringLiteral("%1*N_KLPREC.LITRAZA AS LITRAZASSUMMA").arg(q_)
      << QStringLiteral("%1*N_KLPREC.APJOMS AS APJOMASUMMA").arg(q_);
    // The first two characters of CENA_ID are also given as separate columns; COALESCE turns a
    // missing CENA_ID into empty text for them.
    k << QStringLiteral("O_PRCOUT.PRECKOMENT") << QStringLiteral("O_PRCOUT.DAUDZUMS")
      << QStringLiteral("O_PRCOUT.ISN AS ISIERAKSTS") << QStringLiteral("O_PRCOUT.ISPRECE")
      << QStringLiteral("O_PRCOUT.ISPAVOUT") << QStringLiteral("O_PRCOUT.CENA_ID")
      << QStringLiteral("SUBSTRING(COALESCE(O_PRCOUT.CENA_ID,'') FROM 1 FOR 1) AS CENA_ID_1")
      << QStringLiteral("SUBSTRING(COALESCE(O_PRCOUT.CENA_ID,'') FROM 2 FOR 1) AS CENA_ID_2");
    // The account texts found above become constants that repeat in every row, each cast to its
    // own length. One debit account serves both the amount and the tax, while the credit accounts
    // differ.
    k << uzlTeksts(sd, sd.size()) + QStringLiteral(" AS SUMMAS_D")
      << uzlTeksts(sk, sk.size()) + QStringLiteral(" AS SUMMAS_K")
      << uzlTeksts(sd, sd.size()) + QStringLiteral(" AS PVN_D")
      << uzlTeksts(pk, pk.size()) + QStringLiteral(" AS PVN_K");
    k << uzlCav("O_PAVOUT", true) << uzlFullname;
    k << uzl1900 + QStringLiteral(" AS DAT_PIEGADE") << uzl1900 + QStringLiteral(" AS DAT_PIEGADE0")
      << QStringLiteral("CAST('       ' AS VARCHAR(7)) AS PIEZIMES");
    for (const char* n : {"CENA_NO", "CENA_UZ", "CENU_STARPIBA", "NEWIEPCENA"})
        k << QStringLiteral("CAST(0.00 AS NUMERIC(15,2)) AS %1").arg(n);
    k << QStringLiteral("0 AS KADA_CENA");
    // The text is the same in every row, as it was worked out for the whole selection and not for
    // the single line.
    k << uzlTeksts(reverss, reverss.size() + 20) + QStringLiteral(" AS R_ATSIFR");
    // Adds up all lines of the waybill, not only those the condition selects; L and K are separate
    // aliases, so they do not mix with the outer O_PRCOUT and N_KLPREC.
    k << QStringLiteral(
        "(SELECT SUM(K.AKCIZNOD*L.DAUDZUMS) FROM O_PRCOUT L JOIN N_KLPREC K ON K.ISN=L.ISPRECE "
        "WHERE L.ISPAVOUT=O_PAVOUT.ISN) AS AKCIZNODSUM");
    k << QStringLiteral("CAST('' AS VARCHAR(10)) AS PIEG_NR_PAVADZ")
      << uzl1900 + QStringLiteral(" AS PIEG_DAT_PAVADZ")
      << QStringLiteral("CAST('' AS VARCHAR(10)) AS PIEG_NOSAUKUMS");

    // Ends without FROM; the caller appends the same linijas that the look-ups above used.
    return QStringLiteral("SELECT ") + uzlPrecesKolonnas() + QStringLiteral(", ") + uzlKlientaKolonnas() +
           QStringLiteral(", ") + k.join(QStringLiteral(", "));
}

// ---- returns to suppliers (kind 2)

QString uzlAtgriesana() {
    const QString c_ = QStringLiteral("O_ATGPRC.CENA"), q_ = QStringLiteral("O_ATGPRC.DAUDZUMS");
    const QString P = QStringLiteral("(COALESCE(O_ATGPRC.PIECENOJ,0)/100)");
    const QString N = QStringLiteral("(COALESCE(O_ATGPRC.NODOKLIS,0)/100)");
    // Returns carry a rate on each line, and the caller's rate is not used. A rate that is 0 or
    // missing counts as 1, which avoids a division by zero.
    const QString v =
        QStringLiteral("(CASE WHEN COALESCE(O_ATGPRC.VAL_KURSS,0)=0 THEN 1 ELSE O_ATGPRC.VAL_KURSS END)");
    QStringList k = {"O_ATGPAV.DATUMS", "O_ATGPAV.NR_PAVADZ", "O_ATGPAV.KOPSUMMA",
                     "O_ATGPAV.PVNSUMMA AS PVNKOPSUMMA", "O_ATGPAV.BEZPVNSUMMA"};
    for (const char* n : {"FROM_WHAT", "PREC_KRED", "PREC_DEB", "PRPVN_DEB", "PRPVN_KRED", "PZ_SERIJA",
                          "DAT_ATKR", "BANK_NR", "ISNODALA", "ISMASINA", "INTRA_DARV", "KOMENTARS"})
        k << QStringLiteral("O_ATGPAV.%1").arg(n);
    // Example with CENA 12, DAUDZUMS 5, PIECENOJ -10, NODOKLIS 21 and VAL_KURSS 1.2: CENAARATL_VAL
    // is 12*0.9/1.2 = 9, SUMMAARATL_VAL 45, SUMMAARATLARPVN_VAL 54.45 and SUMBEZPVN 50. CENA
    // itself is given undivided.
    k << QStringLiteral("O_ATGPRC.CENA") << QStringLiteral("O_ATGPRC.NODOKLIS")
      << QStringLiteral("%1*(1+%2)/%3 AS CENAARATL_VAL").arg(c_, P, v)
      << QStringLiteral("%1*%2*(1+%3)/%4 AS SUMMAARATL_VAL").arg(c_, q_, P, v)
      << QStringLiteral("%1*%2*(1+%3)*(1+%4)/%5 AS SUMMAARATLARPVN_VAL").arg(c_, q_, P, N, v)
      << QStringLiteral("%1*%2/%3 AS SUMBEZPVN").arg(c_, q_, v)
      << QStringLiteral("%1*%2*(1+%3)/%4 AS SUMBEZPVNARATL").arg(c_, q_, P, v);
    k << uzlStrukturv("O_ATGPAV", false);
    k << QStringLiteral("O_ATGPRC.PIECENOJ") << QStringLiteral("O_ATGPRC.VAL_KURSS")
      << QStringLiteral("O_ATGPRC.VALUTA") << QStringLiteral("O_ATGPRC.DAUDZUMS")
      << QStringLiteral("O_ATGPRC.ISN AS ISIERAKSTS") << QStringLiteral("O_ATGPRC.ISATGPAV");
    k << QStringLiteral("N_DEPART.GNOS AS NODALA") << QStringLiteral("N_DEPART.LICENCE AS LICENCE_NOD")
      << QStringLiteral("N_DEPART.ADRESE AS NOD_ADRESE")
      << QStringLiteral("N_DEPART.TIRDZNADR AS NOD_TIRDZNADR");
    // KLIENTS is among the client columns already
    k << QStringLiteral("N_MASINA.GNOS AS MASINA") << QStringLiteral("N_MASINA.VADITAJS AS SOFERIS")
      << QStringLiteral("N_MASINA.VALSTS_NR") << QStringLiteral("N_AGENTS.GNOS AS AGENTS") << uzlBanka()
      << uzlFullname;
    return QStringLiteral("SELECT ") + uzlPrecesKolonnas() + QStringLiteral(", ") + uzlKlientaKolonnas() +
           QStringLiteral(", ") + k.join(QStringLiteral(", "));
}

// ---- repricing acts (kind 5)

QString uzlParcenosana() {
    // No client columns, as the FROM list of this kind does not join N_KLIENT. CENU_STARPIBA is
    // the old price minus the new one: 5.00 and 4.20 give 0.80, and a price that goes up gives a
    // negative number.
    const QStringList k = {"O_PARCPR.DAUDZUMS",
                           "O_PARCPR.ISN AS ISIERAKSTS",
                           "O_PARCPV.AKCIJA_NO",
                           "O_PARCPR.CENA_NO",
                           "O_PARCPR.CENA_UZ",
                           "O_PARCPR.CENA_NO-O_PARCPR.CENA_UZ AS CENU_STARPIBA",
                           "O_PARCPR.NEWIEPCENA",
                           "O_PARCPR.KADA_CENA",
                           "N_DEPART.GNOS AS NODALA",
                           "O_PARCPV.NR_PAVADZ",
                           uzlFullname};
    return QStringLiteral("SELECT ") + uzlPrecesKolonnas() + QStringLiteral(", ") +
           k.join(QStringLiteral(", "));
}

// ---- transfers (kind 6)

QString uzlParvietosana() {
    QStringList k;
    for (const char* n : {"DATUMS", "NR_PAVADZ", "PZ_SERIJA", "BEZPVNSUMMA", "PVNSUMMA", "KOPSUMMA",
                          "DARIJUMAVEIDS", "ISNODALANO", "ISNODALAUZ", "IEPBEZPVNSUMMA", "IEPPVNSUMMA"})
        k << QStringLiteral("O_PARPAV.%1").arg(n);
    // Two prices are used side by side: the sum is taken from CENA, the price with tax from
    // PARD_CENA. A PARD_CENA of 10 and a NODOKLIS of 21 give 12.10.
    k << QStringLiteral("O_PARPRC.CENA*O_PARPRC.DAUDZUMS AS SUMBEZPVN") << QStringLiteral("O_PARPRC.NODOKLIS")
      << QStringLiteral("O_PARPRC.CENA") << QStringLiteral("O_PARPRC.PARD_CENA")
      << QStringLiteral("O_PARPRC.PARD_CENA*(1+COALESCE(O_PARPRC.NODOKLIS,0)/100) AS CENAARPVNBEZATLAIDES")
      << QStringLiteral("O_PARPRC.DAUDZUMS") << QStringLiteral("O_PARPRC.ISN AS ISIERAKSTS")
      << QStringLiteral("O_PARPRC.PRECKOMENT") << uzlSvars("O_PARPRC");
    // Each row holds a department column, its alias for the sending department and its alias for
    // the receiving one. The sender takes aliases such as REGNR, PVNKODS and KONTS that other
    // kinds give to the client; this works because the client columns are not selected here, so no
    // name occurs twice.
    const char* kol[][3] = {{"GNOS", "NODALA", "NODALAUZ"},
                            {"ADRESE", "NOD_ADRESE", "NODUZ_ADRESE"},
                            {"TIRDZNADR", "NOD_TIRDZNADR", "NODUZ_TIRDZNADR"},
                            {"REGNR", "REGNR", "NODUZ_REGNR"},
                            {"NODOKLA_NR", "PVNKODS", "NODUZ_PVNKODS"},
                            {"BANKKONTS", "KONTS", "NODUZ_KONTS"},
                            {"BANKNOS", "BANKA_NOS", "NODUZ_BANKA_NOS"},
                            {"BANKKODS", "BANKA_KODS", "NODUZ_BANKA_KODS"}};
    for (auto& r : kol)
        k << QStringLiteral("N_DEPART.%1 AS %2").arg(r[0], r[1]);
    // NODUZ is the alias given to the second N_DEPART join in uzlAvots and must be spelled the
    // same there.
    for (auto& r : kol)
        k << QStringLiteral("NODUZ.%1 AS %2").arg(r[0], r[2]);
    k << QStringLiteral("N_MASINA.GNOS AS MASINA") << QStringLiteral("N_MASINA.VADITAJS")
      << QStringLiteral("N_MASINA.VALSTS_NR") << uzlFullname
      << QStringLiteral("CAST('' AS VARCHAR(3)) AS VALUTA");
    // the newest receiving waybill of the sending department with a line of this goods item
    const QString pieg = QStringLiteral(
        "(SELECT FIRST 1 %1 FROM O_PAVADZ PV LEFT JOIN N_KLIENT PK ON PK.ISN=PV.ISKLIENT WHERE "
        "PV.ISNODALA=O_PARPAV.ISNODALANO AND EXISTS (SELECT 1 FROM O_PRECE PP WHERE PP.ISPAVADZ=PV.ISN AND "
        "PP.ISPRECE=O_PARPRC.ISPRECE) ORDER BY PV.ISN DESC)");
    // The three subqueries differ only in the column, so they agree on the waybill they read. They
    // give NULL when no waybill fits, and the left join to the client keeps a waybill without one.
    k << pieg.arg("PV.NR_PAVADZ") + QStringLiteral(" AS PIEG_NR_PAVADZ")
      << pieg.arg("PV.DAT_PAVADZ") + QStringLiteral(" AS PIEG_DAT_PAVADZ")
      << pieg.arg("PK.GNOS") + QStringLiteral(" AS PIEG_NOSAUKUMS");
    k << uzlSertif("O_PARPRC", false, false);
    return QStringLiteral("SELECT ") + uzlPrecesKolonnas() + QStringLiteral(", ") +
           k.join(QStringLiteral(", "));
}

// ---- orders (kind 7)

QString uzlPasutijumi() {
    const QString c_ = QStringLiteral("O_PASPRC.CENA"), q_ = QStringLiteral("O_PASPRC.DAUDZUMS");
    // Like the markup of sales, the percentage is added to 1, so a discount is stored as a
    // negative number.
    const QString A = QStringLiteral("(COALESCE(O_PASPRC.ATLAIDE,0)/100)");
    const QString N = QStringLiteral("(COALESCE(O_PASPRC.NODOKLIS,0)/100)");
    QStringList k;
    for (const char* n : {"DATUMS", "NR_PAVADZ", "KOPSUMMA", "PVNSUMMA", "BEZPVNSUMMA", "PIEGADPIRCEJS",
                          "KOMENTARS", "APM_LIDZ"})
        k << QStringLiteral("O_PASPAV.%1").arg(n);
    k << QStringLiteral("O_APMKONTI.NOSAUKUMS AS APM_VEIDS");
    for (const char* n : {"APMNOTTERMINI", "PZ_SERIJA", "APMNOTEIKUMI", "ISNODALA", "DAT_PIEGADE",
                          "DAT_PIEGADE0", "APMAKS_SUM", "APMAKS_DAT", "APMAKS_DOK"})
        k << QStringLiteral("O_PASPAV.%1").arg(n);
    // The vehicle is read by subquery because the FROM list of orders does not join N_MASINA.
    k << QStringLiteral("(SELECT M.GNOS FROM N_MASINA M WHERE M.ISN=O_PASPAV.ISMASINA) AS MASINA") << c_;
    // Example with CENA 20, ATLAIDE -5, NODOKLIS 21 and DAUDZUMS 3: CENABEZPVNARATLAIDI is 19,
    // CENAARPVNARATLAIDI 22.99, SUMBEZPVN 60, SUMARPVN 72.60, SUMBEZPVNARATL 57 and SUMARPVNARATL
    // 68.97.
    k << QStringLiteral("%1*(1+%2) AS CENAARPVNBEZATLAIDES").arg(c_, N)
      << QStringLiteral("%1*(1+%2) AS CENABEZPVNARATLAIDI").arg(c_, A)
      << QStringLiteral("%1*(1+%2)*(1+%3) AS CENAARPVNARATLAIDI").arg(c_, A, N)
      << QStringLiteral("%1*%2 AS SUMBEZPVN").arg(c_, q_)
      << QStringLiteral("%1*%2*(1+%3)*(1+%4) AS SUMARPVNARATL").arg(c_, q_, A, N)
      << QStringLiteral("%1*%2*(1+%3) AS SUMARPVN").arg(c_, q_, N)
      << QStringLiteral("%1*%2*(1+%3) AS SUMBEZPVNARATL").arg(c_, q_, A);
    // ATLAIDE is delivered as PIECENOJ, the name under which sales and returns give their
    // percentage.
    k << QStringLiteral("O_PASPRC.NODOKLIS") << QStringLiteral("O_PASPRC.ATLAIDE AS PIECENOJ")
      << QStringLiteral("O_PASPRC.VALUTA") << QStringLiteral("O_PASPRC.PIEZIMES")
      << QStringLiteral("O_PASPRC.DAUDZUMS") << QStringLiteral("O_PASPRC.ISN AS ISIERAKSTS")
      << QStringLiteral("O_PASPRC.ISPASPAV") << QStringLiteral("O_PASPRC.ISPRECE") << uzlSvars("O_PASPRC");
    // N_DEPART is joined on the order's ISNODALA, so the department in ISNODALAUZ needs subqueries
    // with an alias of their own.
    k << QStringLiteral("N_DEPART.GNOS AS NODALA") << QStringLiteral("N_DEPART.ADRESE AS NOD_ADRESE")
      << QStringLiteral("N_DEPART.TIRDZNADR AS NOD_TIRDZNADR")
      << QStringLiteral("(SELECT D.GNOS FROM N_DEPART D WHERE D.ISN=O_PASPAV.ISNODALAUZ) AS NODALA_UZ")
      << QStringLiteral(
             "(SELECT D.TIRDZNADR FROM N_DEPART D WHERE D.ISN=O_PASPAV.ISNODALAUZ) AS NODALA_UZ_TIRDZNADR");
    k << uzlStrukturv("O_PASPAV", false) << uzlSertif("O_PASPRC", false, false) << uzlSertifPrecei();
    k << QStringLiteral("N_AGENTS.GNOS AS AGENTS") << QStringLiteral("N_AGENTS.VARDS_UZV")
      << QStringLiteral("N_AGENTS.MAIL") << uzlBanka();
    // PR_GRUPA_RUS is listed once more for these layouts; one column of a name is enough for a data set
    k << uzlFullname;
    return QStringLiteral("SELECT ") + uzlPrecesKolonnas() + QStringLiteral(", ") + uzlKlientaKolonnas() +
           QStringLiteral(", ") + k.join(QStringLiteral(", "));
}

// ---- receiving waybills (kind 8)

QString uzlSanemsana() {
    const QString c_ = QStringLiteral("O_PRECE.CENA"), q_ = QStringLiteral("O_PRECE.DAUDZUMS");
    const QString A = QStringLiteral("(COALESCE(O_PRECE.ATLAIDE,0)/100)");
    const QString N = QStringLiteral("(COALESCE(O_PRECE.NODOKLIS,0)/100)");
    QStringList k;
    for (const char* n :
         {"DAT_SANEM",   "DAT_PAVADZ",   "NR_PAVADZ",    "PZ_SERIJA",     "TRANS2_IZM",    "TRANS2_VAL",
          "TRANSP_IZM",  "TRANSP_18",    "CITAS_IZM",    "CITAS_18",      "TARA_IZM",      "TARAS_18",
          "BANK_IZM",    "MUITAS_IZM",   "DABAS_RES",    "CITAS2_IZM",    "CITAS3_IZM",    "CITAS4_IZM",
          "CITAS2_VAL",  "CITAS3_VAL",   "CITAS4_VAL",   "AKCIZ_NOD",     "KOPSUMMA",      "PVNSUMMA",
          "BEZPVNSUMMA", "PARDKOPSUMMA", "PARDPVNSUMMA", "CITAS4_DATUMS", "CITAS4_NUMURS", "APM_LIDZ",
          "APMAKS_DAT",  "INTRA_DARV",   "KOMENTARS",    "CAV_NR",        "PASUT_NR"})
        k << QStringLiteral("O_PAVADZ.%1").arg(n);
    // PARD_CENA is treated as including tax, so PARDPVN takes the tax out of it: 12.10 at 21
    // percent and quantity 1 gives 12.10*21/121 = 2.10. The tax on CENA is added on top instead:
    // 10 for 2 pieces without ATLAIDE gives an IEPPVNSUMMA of 4.20.
    k << c_ << QStringLiteral("%1*(1+%2) AS CENABEZPVN").arg(c_, A)
      << QStringLiteral("%1*(1+%2)*(1+%3) AS CENAARPVN").arg(c_, A, N)
      << QStringLiteral("%1*(1+%2)*%3 AS SUMMABEZPVN").arg(c_, A, q_)
      << QStringLiteral("%1*(1+%2)*(1+%3)*%4 AS SUMMAARPVN").arg(c_, A, N, q_)
      << QStringLiteral("O_PRECE.ATLAIDE") << QStringLiteral("O_PRECE.PARD_CENA")
      << QStringLiteral("O_PRECE.PARD_CENA*%1 AS PARDARPVN").arg(q_)
      << QStringLiteral("O_PRECE.PARD_CENA*%1*COALESCE(O_PRECE.NODOKLIS,0)/"
                        "(100+COALESCE(O_PRECE.NODOKLIS,0)) AS PARDPVN")
             .arg(q_)
      << QStringLiteral("O_PRECE.NODOKLIS")
      << QStringLiteral("%1*%2*COALESCE(O_PRECE.NODOKLIS,0)*(1+%3)/100 AS IEPPVNSUMMA").arg(c_, q_, A)
      << QStringLiteral("COALESCE(O_PRECE.CENA_PAP2,0)*%1 AS SUMMA_PAP2").arg(q_)
      << QStringLiteral("COALESCE(O_PRECE.CENA_PAP3,0)*%1 AS SUMMA_PAP3").arg(q_);
    for (const char* n : {"CITASIZM_TAJA_SK", "CENA_PAP2", "VAL_KURSS", "VALUTA", "DAUDZUMS"})
        k << QStringLiteral("O_PRECE.%1").arg(n);
    // The agent comes from a subquery, since N_AGENTS is not among the joins of this kind.
    k << QStringLiteral("O_PRECE.ISN AS ISIERAKSTS") << QStringLiteral("O_PRECE.ISPAVADZ")
      << QStringLiteral("N_DEPART.GNOS AS NODALA") << uzlBanka()
      << QStringLiteral("(SELECT AG.GNOS FROM N_AGENTS AG WHERE AG.ISN=O_PAVADZ.ISAGENTS) AS AGENTS");
    k << uzlCav("O_PAVADZ", false) << uzlFullname;
    return QStringLiteral("SELECT ") + uzlPrecesKolonnas() + QStringLiteral(", ") + uzlKlientaKolonnas() +
           QStringLiteral(", ") + k.join(QStringLiteral(", "));
}

} // namespace

// Puts the statement together in the order SELECT columns, FROM with condition, ORDER BY, and
// returns it with its parameters without running it. Only sales waybills query the database for
// data while their column list is built. Throws core::Error for an unknown kind, an empty
// condition or a malformed order.
UzlimjuVaicajums PlauktuZimjuDati(db::Connection& c, const Lietotajs& l, unsigned veids,
                                  const db::Condition& nosacijums, const QStringList& kartiba, double kurss) {
    UzlimjuVaicajums v;
    // The list of departments needs no condition; condition, order and rate are ignored here, and
    // no parameter is set.
    if (veids == 9) {
        v.sql =
            QStringLiteral("SELECT GNOS, ADRESE, RINDA, SEKCIJA, STAVS, ISPARENT, ISN, KODS FROM N_DEPART "
                           "ORDER BY ISPARENT, RINDA, SEKCIJA, STAVS, GNOS");
        return v;
    }
    const UzlAvots avots = uzlAvots(veids);
    // every line of every document would be far more than a print wants
    if (nosacijums.isEmpty()) throw core::Error(QStringLiteral("Nav norādīts, kuras rindas drukāt"));
    // The columns of exactly the tables in the FROM list; the condition and the order are both
    // turned into SQL against it.
    const db::ColumnList kolonnas = db::ColumnList::ofTables(c, avots.tabulas);
    const QString linijas = avots.no + QStringLiteral(" AND ") + nosacijums.sql(kolonnas);
    // Done before the switch, so a malformed order is refused before the look-ups of sales
    // waybills run.
    const QString kartibasSql = uzlKartiba(kartiba, kolonnas);
    // Must be set before the switch, because uzlIzrakstisana runs its own queries with these
    // parameters.
    v.parametri = nosacijums.params();
    // a zero rate would divide every amount by nothing
    const double r = kurss == 0 ? 1.0 : kurss;
    // The rate r reaches kinds 1 and 3 only; the other kinds build their columns without it.
    switch (veids) {
    case 1:
    case 3:
        v.sql = uzlIzrakstisana(c, linijas, v.parametri, r);
        break;
    case 2:
        v.sql = uzlAtgriesana();
        break;
    case 4:
        // With no document line, each goods item counts as a quantity of 1 and its own ISN stands
        // in as the line's key.
        v.sql = QStringLiteral("SELECT ") + uzlPrecesKolonnas() +
                QStringLiteral(", 1 AS DAUDZUMS, N_KLPREC.ISN AS ISIERAKSTS");
        break;
    case 5:
        v.sql = uzlParcenosana();
        break;
    case 6:
        v.sql = uzlParvietosana();
        break;
    case 7:
        v.sql = uzlPasutijumi();
        break;
    case 8:
        v.sql = uzlSanemsana();
        break;
    }
    v.sql += linijas;
    if (!kartibasSql.isEmpty()) v.sql += QStringLiteral(" ORDER BY ") + kartibasSql;
    // Set only when the text names the parameter, which the goods list of kind 4 does not. It
    // comes after the switch, so the look-ups of sales waybills, which have no such parameter, run
    // without it.
    if (v.sql.contains(QLatin1String(":FULLNAME")))
        v.parametri.set(QStringLiteral("FULLNAME"), l.LietotajaPilnaisVards);
    return v;
}
