/*
 * Backs the client card: it reads one N_KLIENT row into an editable dataset, keeps the lookup and
 * per-client lists beside it, and writes the row back with its log rows. AtvertKlientu comes
 * first, because AtvertKlientaSarakstus, the schedule callback and Saglabat take the client's key
 * from EditN_KLIENT. Saglabat runs its checks before it writes, then does its writing inside one
 * save scope. The free functions turn flags into display texts, look for duplicate registration
 * numbers, and move captions between the row and N_ISI.
 */
#include "Klasifikatori/klienti/KlientiDati.h"
#include "Klasifikatori/klienti/RindasRakstisana.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "platform/core/Clock.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <tuple>

// Starts null, so code that reaches the module through this pointer has to test it first, as
// VarMainitKlientaKarti does.
Tn_klientDati* n_klientDati = nullptr;

namespace {

// Splits a blank-separated list into column entries of one kind. "PVNKODS:15" becomes the name
// PVNKODS with length 15. A name without a colon gets length 1 if it is a flag and 0 otherwise, so
// a text column listed without its length would end up with 0.
void pievienotKolonnas(std::vector<KlientaKolonna>& v, KlKolonnasVeids veids, const char* vardi) {
    for (const QString& k : QString::fromLatin1(vardi).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int kols = int(k.indexOf(QLatin1Char(':')));
        if (kols < 0)
            v.push_back({k, veids, veids == KlKolonnasVeids::Karodzins ? 1 : 0});
        else
            v.push_back({k.left(kols), veids, k.mid(kols + 1).toInt()});
    }
}

// Flags are stored as text and only an exact "T" counts as set; "F", an empty value or a small "t"
// all read as not set.
bool klIrKarodzins(db::DataSet& ds, const char* lauks) {
    return ds.field(QString::fromLatin1(lauks)).asString() == QLatin1String("T");
}

// Fixes the section to n_klientEdit, so callers give only the key and the Latvian text. Messages
// that belong to another section call TranslateLine directly.
QString klTulkot(const QString& atslega, const QString& teksts) {
    return TranslateLine(QStringLiteral("n_klientEdit"), atslega, teksts);
}

// Asks for one key rather than a count, since a single row settles the question. Rows with key 0
// are left out, which lets 0 stand for "nothing found" as the default of the scalar read.
bool klIrIerakstiKlientam(db::Connection& c, const QString& tabula, qint64 klients) {
    // the table name comes from the fixed calls below only
    return db::scalar<qint64>(
               c, QStringLiteral("SELECT FIRST 1 ISN FROM %1 WHERE ISKLIENT=:K AND ISN<>0").arg(tabula),
               {{"K", klients}}, 0) != 0;
}

} // namespace

// The list is built once, on the first call, and shared by reference afterwards. The constructor
// takes the dataset's column names from it, so a column missing here is neither loaded nor saved
// by the card.
const std::vector<KlientaKolonna>& KlientaKolonnas() {
    static const std::vector<KlientaKolonna> kolonnas = [] {
        std::vector<KlientaKolonna> v;
        pievienotKolonnas(v, KlKolonnasVeids::Vesels,
                          "ISN ISKLGRUPA ISPAPGRUP1 ISLICENC ISBANKA ISKLAGENTS ISAPMAKSVEIDS IZRBEZPVNZIMES "
                          "SPECPVNLIKME IETEICCENNR PAS_APR_D_SK PAS_PIEG_SK FTP_TIPS EDISOFT_ARTIK_NR "
                          "FTP_MERV_FLAG FTP_ISNODALA FTP_ARTIKULS2 FTP_ARTIKULS3 ISTIKLS PASUT_ROUND "
                          "ISPROJFIN_CONST COLOR COLOR_IEP_C ISMASINA WEB_ID MAKSAT_ISBANKA HORIZON_ID "
                          "LICPERIODS ISAGENTS2");
        pievienotKolonnas(v, KlKolonnasVeids::Mazs,
                          "KONSIGN ATLGRUPA APMAKSVEID KLMAINCEN BANKNR LSPROC1 LSPROC2 CENUGRUPA "
                          "MAXKAVETDIENAS ISIIZRARTIK3GARUMS ISIIZRGNOSGARUMS");
        pievienotKolonnas(
            v, KlKolonnasVeids::Skaitlis,
            "LIGDAUDZ NEAPMPAVSK MAXPAVSUM ATLAIDE ATLAIDE_PAP TARAKG SODPROC TRANSPIZM FASESIZM "
            "MAXPARADS PIECPROC1 PIECPROC2 SAKATLSUM SAKATLAPM TARA_KG TARA_KG2 TARA_KG3 TARA_KG4 "
            "TARA_KG5 PAS_PALIELIN_KOEFIC TRANSP1KG TRANSP_PZ_SUM TRANSP_PROC RAZPASUTKOEFIC "
            "BONUS_PROC APKALPE_SK APKALPE_CENA UZTURESANA_SK UZTURESANA_CENA POS_SK POS_CENA CITS_SK "
            "CITS_CENA");
        pievienotKolonnas(v, KlKolonnasVeids::Datums,
                          "LIGNO LIGLIDZ ATLAIDE_NO ATLAIDE_LIDZ SAKATLDAT UZTURLIGNO UZTURLIGLIDZ APKLIGNO "
                          "APKLIGLIDZ FTP_DATUMS BONUSAPROGRSAKUMS IEVDAT NEAKTIVS_DAT EDITDAT");
        // Text columns carry their length after the colon; keep the pair in one piece, as a blank
        // inside it would split it into two columns.
        pievienotKolonnas(
            v, KlKolonnasVeids::Teksts,
            "GNOS:250 MAKSATAJS:250 IDKODS:30 PVNKODS:15 REGNR:15 VALSTS:40 VALSTS_KODS:40 KORKONTS:15 "
            "KONTS:30 TELEFONS:30 MOBTELEFONS:200 FAKSS:200 ADRESE:250 ADRESE2:250 SANEMPERSONA:250 "
            "UZGLVIETA:250 PASTINDEKS:10 LIGNR:30 FREELICENC:60 KLKOMENT:250 ISIIZR3ARTNOS:20 "
            "UZTURLIGNOTXT:50 UZTURLIGLIDZTXT:50 APKLIGNOTXT:50 APKLIGLIDZTXT:50 PROGR_1TXT:50 PROGR_2TXT:50 "
            "PROGR_3TXT:50 PROGR_4TXT:50 PROGR_5TXT:50 PROGR_6TXT:50 KATEGORIJA:100 PINKODS:100 FTP_HOST:30 "
            "FTP_USERNAME:30 FTP_USERPASW:30 FTP_PASUTDIR:30 FTP_FROMDIR:30 FTP_TODIR:30 FTP_REQUEST:30 "
            "FTP_KLKODS:30 SUBSCRIBE_MAIL:100 QUIVOSANTIPS:200 QUIVOSANPAMATS:200 QUIVOIZRTIPS:200 "
            "QUIVOIZRPAMATS:200 QUIVOAPMTIPS:200 QUIVOAPMPAMATS:200 GNOS_RUS:200 ADRESE_RUS:200 "
            "MAKSAT_REGNR:15 PILSETA:50 FTP_MERVIEN:50 E_MAIL_GRAMATVEDIBA:100 IEVKODS:20 VALODA:3 "
            "STATUS:100 PLAN_PIEG_LAIKS:200 PLAN_PIEG_LAIKS_LIDZ:200 ZVANA_LAIKS:30 POZ_MARSRUTA:100 "
            "MAKSAT_PVNKODS:15 MAKSAT_ADRESE:250 MAKSAT_ADRESE2:250 MAKSAT_KONTS:30 EDITKODS:20 "
            "E_REKINI_MAIL:50");
        pievienotKolonnas(
            v, KlKolonnasVeids::Karodzins,
            "PIEGADAT PIRCEJS PERSONA NAVAPGRNOD NAVAPGRNOD2 ARZEMPIEG PILNPASUT KLSPECPZIZSKATS ISIIZRNRPK "
            "ISIIZRARTIKULS ISIIZR2ARTIKULS ISIIZR2NOS ISIIZRINOS ISIIZRVALSTS ISIIZRLITRAZA ISIIZRMERVIEN "
            "ISIIZRLITRAZA_SUM ISIIZRKASTES ISIIZRAPJOMSUM ISIIZRPVNLIKME ISIIZRFAKTDAUDZ ISIIZRCENABEZPVN "
            "ISIIZRPVNSUMMA ISIIZRATLPROC ISIIZRCENAARATL ISIIZRCENAARPVN ISIIZRCENAARPVNUNATL "
            "ISIIZRSUMBEZPVN ISIIZRSUMBEZPVNARATL ISIIZRSUMARPVN ISIIZRSUMARATL ISIIZRDERTERM "
            "ISIIZRTEMPERATURA ISIIZRMUITASKODS ISIIZR3ARTIKULS ISIIZRLIGUMADATI ISIIZR4ARTIKULS "
            "ISIIZR5ARTIKULS ISIIZR6ARTIKULS ISIIZR7ARTIKULS ISIIZR9CENA ISIIZRPZPVNNERAD IZRBARCODE "
            "IZRKOMENTPIENOS IZRMAKSATAJANOS PZ_NELEGALIZ IZR9CENASUM PROGR_1 PROGR_2 PROGR_3 PROGR_4 "
            "PROGR_5 PROGR_6 ISIGARANTTALONS NELAUT_IZRAKSTIT E_KLIENTS SUBSCRIBE_FLAG REKINAT_IIN "
            "IZRNEDRUKATKOMENT IZRGNOS3 SORTIM_PIEGAD FTP_BEZIEP_C FTP_DATI_IEP_C FTP_EDI_KLKODS IZRKASTES2 "
            "IZR_KL_KOMENTARS ATGR_BLOK ES_KLIENTS VIP_PERSONA FTP_IZRAKSTNESUTIT ISIIZRSERTIF IZRQR_CODE "
            "IZRELEKTRONPARAKSTS NEL_PASUT_IZR_NEGAT GOVERMENT TELEFONAPTAUJA_NE");
        pievienotKolonnas(
            v, KlKolonnasVeids::Garais,
            "KLKOMENTFREE ATLAUTIEAGENTI ATLAUTIELIETOTAJI ADRESELIST NODALAS_CENAS PRGRUPPILNKAST "
            "ATGR_PRGRUPAS PAPILDKONTI KLKOMENTFREE2 LIETOT_EL_PAS WWW_CUSTOM_FIELD");
        return v;
    }();
    return kolonnas;
}

// The order matters to IeladetPapildDatuNosaukumus, which matches result columns to these names by
// position. The names also go straight into SQL text, so the list must hold nothing but real
// column names.
const QStringList& PapildDatuNosaukumuKolonnas() {
    static const QStringList k = {"UZTURLIGLIDZTXT", "UZTURLIGNOTXT", "APKLIGNOTXT", "APKLIGLIDZTXT",
                                  "PROGR_1TXT",      "PROGR_2TXT",    "PROGR_3TXT",  "PROGR_4TXT",
                                  "PROGR_5TXT",      "PROGR_6TXT"};
    return k;
}

// A flag outside 1 to 3 gives an empty text, so the price lists show a blank kind for it instead
// of failing.
QString CenasVeidaTeksts(int flag) {
    switch (flag) {
    case 1:
        return QStringLiteral("Pārd. cena");
    case 2:
        return QStringLiteral("Atlaide %");
    case 3:
        return QStringLiteral("Cenas Nr");
    default:
        return {};
    }
}

// Each flag picks a text by its position, and the same flag decides how the day number is read: as
// a plain number or as a weekday. An out-of-range flag leaves both of its texts empty. For
// terminsFlag 1, dienaDatums 5, piegTerminsFlag 2 and piegade 3, Termins and ShDienaDatums are
// both "Katru dienu", PiegTermins is "Vienu reizi nedēļā" and ShPiegade is the weekday name for 3.
GrafikaTeksti GrafikaTekstus(int terminsFlag, int dienaDatums, int piegTerminsFlag, int piegade) {
    // The position in this array is the flag value stored in the schedule row, so reordering the
    // texts would change the meaning of existing rows.
    static const char* const terminu[] = {"Vienu reizi mēnesī",
                                          "Katru dienu",
                                          "Vienu reizi nedēļā",
                                          "Pāra nedēļās",
                                          "Nepāra nedēļās",
                                          "Mēneša pirmajā pilnajā nedēļā",
                                          "Mēneša pēdējā pilnajā nedēļā",
                                          "Vienu reizi nākošajā nedēļā"};
    GrafikaTeksti t;
    if (piegTerminsFlag >= 0 && piegTerminsFlag <= 7) {
        t.PiegTermins = QString::fromUtf8(terminu[piegTerminsFlag]);
        // Flags 0 and 1 show the bare number; from 2 up the terms are weekly, so the number is
        // turned into a weekday name.
        t.ShPiegade = piegTerminsFlag <= 1 ? QString::number(piegade) : NedelasDienasNosaukums(piegade);
    }
    // the ordering term has no "next week"
    if (terminsFlag >= 0 && terminsFlag <= 6) {
        t.Termins = QString::fromUtf8(terminu[terminsFlag]);
        // Unlike the delivery side, a daily term (flag 1) repeats its own text here and ignores
        // the day number.
        t.ShDienaDatums = terminsFlag == 0   ? QString::number(dienaDatums)
                          : terminsFlag == 1 ? t.Termins
                                             : NedelasDienasNosaukums(dienaDatums);
    }
    return t;
}

// IDKODS is text, so the database sorts "10" before "9" and the last row need not hold the largest
// number. That is why every code is read and compared as a number. Codes "7", "A12" and "15" give
// 16; with no numeric code at all the result is 2, because the search starts from 1.
int NakamaisKlientaKods(db::Connection& c) {
    db::Query q(c, QStringLiteral("SELECT IDKODS FROM N_KLIENT WHERE IDKODS<>'' ORDER BY IDKODS"));
    q.open();
    qint64 lielakais = 1;
    for (; !q.eof(); q.next()) {
        bool ok = false;
        const qint64 n = q.field(0).asString().trimmed().toLongLong(&ok);
        // A code that does not parse as a whole, such as "A12", is passed over and does not stop
        // the scan.
        if (ok && n > lielakais) lielakais = n;
    }
    return int(lielakais + 1);
}

// With several matches the client with the lowest key is named. The row's own key is excluded, so
// saving a client again does not report it as its own duplicate.
QString MekletRegNrDublikatu(db::Connection& c, qint64 isn, const QString& regnr) {
    // Clients without a registration number would otherwise all match one another.
    if (regnr.isEmpty()) return {};
    db::Query q(
        c, QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE REGNR=:R AND ISN<>:ISN AND ISN>0 ORDER BY ISN"));
    q.setParam(u"R", regnr);
    q.setParam(u"ISN", isn);
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

QString MekletRegNrDublikatu(db::DataSet& klients) {
    return MekletRegNrDublikatu(*klients.connection(), klients.field(u"ISN").asInt64(),
                                klients.field(u"REGNR").asString());
}

// Runs one UPDATE per filled caption. The statement has no WHERE, so it sets the default in all
// rows of N_ISI. An empty caption is skipped and leaves the stored default as it was.
void SaglabatPapildDatuNosaukumus(db::Connection& c, db::DataSet& klients) {
    // Part of the client's save: a refused name undoes only the names written here.
    db::SaveScope dala(c, db::SaveScope::Part);
    for (const QString& k : PapildDatuNosaukumuKolonnas()) {
        const QString v = klients.field(k).asString();
        if (v.isEmpty()) continue;
        // column names come from the fixed list above
        db::Query q(c, QStringLiteral("UPDATE N_ISI SET ISI%1=:V").arg(k));
        q.setParam(u"V", v);
        q.exec();
    }
    // Completes only this inner part; the names last only if the caller's own save scope commits
    // as well.
    dala.commit();
}

// Works in two steps: it first looks for an empty caption, and only then queries N_ISI and fills
// the gaps. Captions the client already has are never overwritten.
void IeladetPapildDatuNosaukumus(db::Connection& c, db::DataSet& klients) {
    bool trukst = false;
    for (const QString& k : PapildDatuNosaukumuKolonnas())
        if (klients.field(k).asString().isEmpty()) trukst = true;
    if (!trukst) return;
    QStringList kol;
    for (const QString& k : PapildDatuNosaukumuKolonnas())
        kol << QStringLiteral("ISI") + k;
    db::Query q(c, QStringLiteral("SELECT FIRST 1 %1 FROM N_ISI").arg(kol.join(QLatin1Char(','))));
    q.open();
    // Without a defaults row the function leaves before edit(), so the client row is not put into
    // edit mode for nothing.
    if (q.eof()) return;
    if (!klients.editing()) klients.edit();
    for (int i = 0; i < PapildDatuNosaukumuKolonnas().size(); ++i) {
        // Index i serves both the caption list and the query, because the SELECT was built from
        // the same list in the same order.
        db::DataField f = klients.field(PapildDatuNosaukumuKolonnas()[i]);
        if (f.asString().isEmpty()) f.setValue(q.field(i).asString());
    }
}

// "A|B|" splits into A, B and an empty tail, and gives A and B. Without the closing bar, "A|B"
// gives only A. An empty text splits into one empty part, so there is always a last item to remove
// and the result is an empty list.
QStringList AdresuRindas(const QString& adreselist) {
    QStringList rindas = adreselist.split(QLatin1Char('|'));
    rindas.removeLast(); // the text after the last "|"
    return rindas;
}

// Ends each line with a bar, the last one too, because AdresuRindas drops whatever follows the
// final bar. A line that itself contains a bar comes back as two lines.
QString AdresuTeksts(const QStringList& rindas) {
    QString t;
    for (const QString& r : rindas)
        t += r + QLatin1Char('|');
    return t;
}

// For example, "12 34, 56" becomes "1234,56": the comma that separates numbers survives, the
// blanks do not.
QString TirtMobiloTelefonu(const QString& teksts) {
    QString t = teksts;
    t.remove(QLatin1Char('\n'));
    t.remove(QLatin1Char(' '));
    return t;
}

// Reads both tables in name order and keeps the names whose key is in the matching list, so the
// result follows the names and not the order of keys in the schedule row.
GrafikaSaraksti GrafikaSarakstus(db::Connection& c, qint64 klients, const QString& nodalas,
                                 const QString& strukturvien) {
    GrafikaSaraksti s;
    auto lasit = [&c](const QString& sql, const db::Params& p, const QString& saraksts, QStringList& uz) {
        db::Query q(c, sql);
        q.setParams(p);
        for (q.open(); !q.eof(); q.next())
            if (saraksts.contains(QLatin1Char('|') + q.field(0).asString() + QLatin1Char('|')))
                uz << q.field(1).asString();
    };
    lasit(
        QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE FLAG_3D IS NULL OR FLAG_3D<>'T' ORDER BY GNOS"),
        {}, nodalas, s.nodalas);
    lasit(QStringLiteral("SELECT ISN, GNOS FROM N_KL_STRV WHERE ISKLIENT=:K ORDER BY GNOS"), {{"K", klients}},
          strukturvien, s.strukturvienibas);
    return s;
}

// Prepares connections, SQL, calculated fields and callbacks for the datasets, but opens none of
// them. The connection is held by reference and must outlive the module. The schedule callback
// captures this, so the object has to stay at one address; its copying is disabled in the class.
Tn_klientDati::Tn_klientDati(db::Connection& c) : m_c(c) {
    QStringList kol;
    for (const KlientaKolonna& k : KlientaKolonnas())
        if (k.nosaukums != QLatin1String("ISN")) kol << k.nosaukums;
    SagatavotRindasDatus(EditN_KLIENT, c, QStringLiteral("N_KLIENT"), kol);

    const std::pair<db::DataSet*, const char*> saraksti[] = {
        {&N_BANKA, "N_BANKA"},   {&N_KLGRUP, "N_KLGRUP"}, {&N_KLGRUPPAP1, "N_KLGRUPPAP1"},
        {&N_LICENC, "N_LICENC"}, {&N_AGENTS, "N_AGENTS"}, {&N_MASINA, "N_MASINA"},
        {&N_DEPART, "N_DEPART"}, {&N_TIKLS, "N_TIKLS"}};
    for (const auto& [ds, tabula] : saraksti) {
        ds->setConnection(c);
        ds->setSelectSql(QStringLiteral("SELECT ISN, GNOS FROM %1 ORDER BY GNOS").arg(QLatin1String(tabula)));
    }
    // This list shows NOSAUKUMS where the ones above show GNOS, so it cannot share their loop.
    ApmaksVeidiSQL.setConnection(c);
    ApmaksVeidiSQL.setSelectSql(QStringLiteral("SELECT ISN, NOSAUKUMS FROM O_APMKONTI ORDER BY ISN"));

    SpecCenas.setConnection(c);
    // The inner join leaves out a price whose goods row does not exist. Within one product the
    // newest start date comes first.
    SpecCenas.setSelectSql(QStringLiteral(
        "SELECT S.ISKLIENT, S.CENA_1, S.ATLAIDE, S.FLAG, P.ARTIKULS, P.GNOS AS PRECE, S.ISPRECE, S.ISN, "
        "S.DAT_NO, S.DAT_LIDZ, S.VALUTA FROM O_SPECCENAS S JOIN N_KLPREC P ON P.ISN=S.ISPRECE "
        "WHERE S.ISKLIENT=:ISKLIENT AND (S.KLIENTNODALAFLAG IS NULL OR S.KLIENTNODALAFLAG=1) "
        "ORDER BY P.ARTIKULS, P.GNOS, S.DAT_NO DESC"));
    O_CENASPRGRUPAS.setConnection(c);
    O_CENASPRGRUPAS.setSelectSql(QStringLiteral(
        "SELECT C.ISN, C.ISKLIENT, C.CENA_1, C.ATLAIDE, C.FLAG, G.GNOS AS PRGRUPA, C.ISPRGRUPA, C.DAT_NO, "
        "C.DAT_LIDZ, C.VALUTA FROM O_CENASPRGRUPAS C JOIN N_PRGRUP G ON G.ISN=C.ISPRGRUPA "
        "WHERE C.ISKLIENT=:ISKLIENT ORDER BY G.GNOS"));
    for (db::DataSet* ds : {&SpecCenas, &O_CENASPRGRUPAS}) {
        // Key 0 is a placeholder until AtvertKlientaSarakstus sets the real client.
        ds->setParam(QStringLiteral("ISKLIENT"), 0);
        ds->setDisplayFormat(u"CENA_1", QStringLiteral("#0.0000"));
        ds->setDisplayFormat(u"ATLAIDE", QStringLiteral("#0.000"));
        ds->addCalcField(QStringLiteral("FlagText"), db::FieldType::Text, 20);
        ds->onCalcFields = [](db::DataSet& d) {
            d.field(u"FlagText").setValue(CenasVeidaTeksts(d.field(u"FLAG").asInt()));
        };
    }

    O_AUTOREKINI.setConnection(c);
    {
        // Builds "A.MENESIS_1, " to "A.MENESIS_12, ", each with its trailing comma, so the piece
        // fits exactly before A.SUMMA.
        QString menesi;
        for (int m = 1; m <= 12; ++m)
            menesi += QStringLiteral("A.MENESIS_%1, ").arg(m);
        // the unit's contract number, else the client's
        O_AUTOREKINI.setSelectSql(
            QStringLiteral(
                "SELECT A.ISN, A.ISPRECE, A.DAT_NO, A.DAT_LIDZ, "
                "CASE WHEN S.LIGNR IS NULL OR S.LIGNR='' THEN K.LIGNR ELSE S.LIGNR END AS LIGNR, ") +
            menesi +
            QStringLiteral("A.SUMMA, P.GNOS AS PRECE FROM O_AUTOREKINI A JOIN N_KLPREC P ON P.ISN=A.ISPRECE "
                           "JOIN N_KLIENT K ON K.ISN=A.ISKLIENT LEFT JOIN N_KL_STRV S ON S.ISN=A.ISKLSTRV "
                           "WHERE A.ISKLIENT=:ISKLIENT AND COALESCE(A.DEL_FLAG,0)=0 "
                           "ORDER BY 5, A.SECIBA, A.ISN"));
    }
    O_AUTOREKINI.setParam(QStringLiteral("ISKLIENT"), 0);
    for (int m = 1; m <= 12; ++m) {
        O_AUTOREKINI.addCalcField(QStringLiteral("Summa_%1").arg(m), db::FieldType::Real);
        O_AUTOREKINI.setDisplayFormat(QStringLiteral("Summa_%1").arg(m), QStringLiteral("0.00"));
    }
    // Spreads one amount over the months it applies to: with SUMMA 50 and only MENESIS_3 equal to
    // 1, Summa_3 becomes 50 and no other month is given a value.
    O_AUTOREKINI.onCalcFields = [](db::DataSet& d) {
        for (int m = 1; m <= 12; ++m)
            if (d.field(QStringLiteral("MENESIS_%1").arg(m)).asInt() == 1)
                d.field(QStringLiteral("Summa_%1").arg(m)).setValue(d.field(u"SUMMA").value());
    };

    const std::tuple<db::DataSet*, const char*, const char*> gramatosana[] = {
        {&qTipsSanem, "TIPS", "O_PAVADZKONTI"}, {&qPamatsSanem, "PAMATS", "O_PAVADZKONTI"},
        {&qTipsApmaks, "TIPS", "O_APMKONTI"},   {&qPamatsApmaks, "PAMATS", "O_APMKONTI"},
        {&qTipsIzrakst, "TIPS", "O_IZRKONTI"},  {&qPamatsIzrakst, "PAMATS", "O_IZRKONTI"}};
    for (const auto& [ds, kolonna, tabula] : gramatosana) {
        ds->setConnection(c);
        ds->setSelectSql(QStringLiteral("SELECT DISTINCT %1 FROM %2 ORDER BY 1")
                             .arg(QLatin1String(kolonna), QLatin1String(tabula)));
    }

    N_KLPASGRAF.setConnection(c);
    N_KLPASGRAF.setSelectSql(QStringLiteral("SELECT ISN, ISKLIENT, TERMINS_FLAG, DIENA_DATUMS, PASUT_LAIKS, "
                                            "PIEGADE, PIEG_TERMINS_FLAG, PASUT_VEIDS, "
                                            "PIEGAD_VEIDS, NODALAS, KOMENTARS, STRUKTURVIEN FROM N_KLPASGRAF "
                                            "WHERE ISKLIENT=:ISKLIENT ORDER BY ISN"));
    N_KLPASGRAF.setParam(QStringLiteral("ISKLIENT"), 0);
    N_KLPASGRAF.addCalcField(QStringLiteral("Termins"), db::FieldType::Text, 50);
    N_KLPASGRAF.addCalcField(QStringLiteral("ShDienaDatums"), db::FieldType::Text, 20);
    N_KLPASGRAF.addCalcField(QStringLiteral("PiegTermins"), db::FieldType::Text, 50);
    N_KLPASGRAF.addCalcField(QStringLiteral("ShPiegade"), db::FieldType::Text, 30);
    N_KLPASGRAF.addCalcField(QStringLiteral("ShKomentars"), db::FieldType::Text, 500);
    N_KLPASGRAF.onCalcFields = [](db::DataSet& d) {
        const GrafikaTeksti t =
            GrafikaTekstus(d.field(u"TERMINS_FLAG").asInt(), d.field(u"DIENA_DATUMS").asInt(),
                           d.field(u"PIEG_TERMINS_FLAG").asInt(), d.field(u"PIEGADE").asInt());
        d.field(u"PiegTermins").setValue(t.PiegTermins);
        d.field(u"ShPiegade").setValue(t.ShPiegade);
        // Cut to 500 characters to fit the calculated field declared above with that size;
        // KOMENTARS itself is not changed.
        d.field(u"ShKomentars").setValue(d.field(u"KOMENTARS").asString().left(500));
        d.field(u"Termins").setValue(t.Termins);
        d.field(u"ShDienaDatums").setValue(t.ShDienaDatums);
    };
    // Each move to another schedule row works out its names again and hands them to the card. With
    // no receiver set, or in an empty list, nothing is sent, so the card has to clear its own
    // lists in that case.
    N_KLPASGRAF.afterScroll = [this](db::DataSet& d) {
        if (!grafikaSarakstiMainiti || d.isEmpty()) return;
        grafikaSarakstiMainiti(GrafikaSarakstus(m_c, EditN_KLIENT.field(u"ISN").asInt64(),
                                                d.field(u"NODALAS").asString(),
                                                d.field(u"STRUKTURVIEN").asString()));
    };
}

// Leaves the dataset in insert or edit state, and Saglabat later uses that state to tell a new
// client from an existing one. Keys 0 and below open with key 0 and then append a row.
void Tn_klientDati::AtvertKlientu(int klientaISN) {
    EditN_KLIENT.close();
    // A negative key is a request to copy, not a key to look up, so it must not reach the query as
    // it is.
    EditN_KLIENT.setParam(QStringLiteral("ISN"), klientaISN > 0 ? klientaISN : 0);
    EditN_KLIENT.open();
    auto liktKarodzinus = [this] {
        for (const char* k : {"PIEGADAT", "PIRCEJS", "PERSONA", "NAVAPGRNOD", "NAVAPGRNOD2", "ARZEMPIEG"})
            EditN_KLIENT.field(QString::fromLatin1(k)).setValue(QStringLiteral("F"));
    };
    if (klientaISN == 0) {
        EditN_KLIENT.append();
        for (const char* k :
             {"ISBANKA", "ISPAPGRUP1", "ISKLGRUPA", "ISLICENC", "ISKLAGENTS", "ISAPMAKSVEIDS"})
            EditN_KLIENT.field(QString::fromLatin1(k)).setValue(1);
        liktKarodzinus();
        EditN_KLIENT.field(u"PZ_NELEGALIZ").setValue(QStringLiteral("F"));
        EditN_KLIENT.field(u"SPECPVNLIKME").setValue(-1);
    } else if (klientaISN < 0) {
        EditN_KLIENT.append();
        db::Query q(m_c, QStringLiteral("SELECT * FROM N_KLIENT WHERE ISN=:ISN"));
        // Widened to 64 bits before the sign is turned, since the smallest int has no positive
        // counterpart in 32 bits.
        q.setParam(u"ISN", -qint64(klientaISN));
        q.open();
        if (!q.eof())
            for (int i = 1; i < q.fieldCount(); ++i) {
                // Columns are matched by name, so the table and the dataset may order them
                // differently. Starting at 1 and requiring j above 0 passes over the first column
                // on both sides, the key, and also skips table columns the dataset does not have.
                const int j = EditN_KLIENT.fieldIndex(q.fieldName(i));
                if (j > 0) EditN_KLIENT.field(j).setValue(q.field(i).value());
            }
        // the copy is a row of its own: the save stamps it afresh
        for (const char* k : {"HORIZON_ID", "IEVDAT", "IEVKODS", "EDITDAT", "EDITKODS"})
            EditN_KLIENT.field(QString::fromLatin1(k)).clear();
    } else if (EditN_KLIENT.isEmpty()) {
        // The requested client no longer exists. The card gets a blank insert row with only the
        // kind flags set, and saving it creates a new client; the defaults of key 0 are not
        // applied here.
        EditN_KLIENT.append();
        liktKarodzinus();
    } else {
        EditN_KLIENT.edit();
    }
}

// The installation's key is prepared first because AtklatSlepenu receives only the stored text and
// no connection to fetch a key with.
QString Tn_klientDati::FtpParole() {
    SagatavotInstalacijasAtslegu(m_c, false);
    return AtklatSlepenu(EditN_KLIENT.field(u"FTP_USERPASW").asString());
}

// Compares in plain form, so an untouched password leaves the row unchanged and Saglabat can still
// see that nothing was edited. An emptied password is stored as NULL, which Saglabat then skips.
// As it calls FtpParole, it throws in the same cases.
void Tn_klientDati::IestatitFtpParoli(const QString& parole) {
    if (parole == FtpParole()) return;
    if (!EditN_KLIENT.editing()) EditN_KLIENT.edit();
    EditN_KLIENT.field(u"FTP_USERPASW")
        .setValue(parole.isEmpty() ? db::Value() : db::Value(AizsargatSlepenu(m_c, parole)));
}

// Call it after AtvertKlientu. Each list is closed before its parameter changes and opened again,
// so it is read anew for the current key.
void Tn_klientDati::AtvertKlientaSarakstus() {
    const qint64 k = EditN_KLIENT.field(u"ISN").asInt64();
    for (db::DataSet* ds : {&SpecCenas, &O_CENASPRGRUPAS, &N_KLPASGRAF, &O_AUTOREKINI}) {
        ds->close();
        ds->setParam(QStringLiteral("ISKLIENT"), k);
        ds->open();
    }
}

// Closing first forces a new read, which brings in kinds and bases added since the last opening.
void Tn_klientDati::AtvertGramatosanasSarakstus() {
    for (db::DataSet* ds :
         {&qTipsSanem, &qPamatsSanem, &qTipsApmaks, &qPamatsApmaks, &qTipsIzrakst, &qPamatsIzrakst}) {
        ds->close();
        ds->open();
    }
}

// Order of work: rights, checks, the test for no changes, then the writes. A refusal returns
// before the save scope exists, so it leaves nothing to undo. An exception after that skips
// commit, and the caller's klientaISN keeps its value.
KlientaSaglabasRezultats Tn_klientDati::Saglabat(const Lietotajs& l, int& klientaISN, int sakumaAgents,
                                                 const KlientaJautajums& jautat) {
    db::DataSet& ds = EditN_KLIENT;
    // Taken now because post() ends the insert state, and the answer is needed again after it.
    const bool jauns = ds.state() == db::DataSet::State::Insert;
    PrasitTiesibas(l, RakstitajaVeids::Klienti, jauns ? Darbiba::Jauns : Darbiba::Labot);
    const qint64 isn = ds.field(u"ISN").asInt64();
    const QString nosaukums = ds.field(u"GNOS").asString();
    auto atteikt = [](const QString& z) { return KlientaSaglabasRezultats{false, z}; };

    if (nosaukums.isEmpty())
        return atteikt(
            klTulkot(QStringLiteral("btSaveClick1"), QStringLiteral("Nav ievadīts klienta nosaukums !!!")));
    const QString kods = ds.field(u"IDKODS").asString();
    QString turetaji;
    // The code must be unique among clients and their structural units together. The call fills
    // turetaji with the holders, which are added to the message; an empty code is not checked.
    if (!kods.isEmpty() && KlientuStrukturvSaraksts(m_c, int(isn), 0, kods, turetaji))
        return atteikt(
            TranslateLine(
                QStringLiteral("N_kl_strvEdit"), QStringLiteral("SaglabatN_PRGRUPClick2"),
                QStringLiteral("Klienta kods nedrīkst atkārtoties (klienta kodā vai klientu struktūrvienību "
                               "kodā) !!!\n")) +
            turetaji);
    // A repeated registration number is only a question, not a refusal. If no question function
    // was passed, it counts as No and the save stops with an empty message.
    const QString cits = MekletRegNrDublikatu(ds);
    if (!cits.isEmpty()) {
        const QString jaut = TranslateLine(QStringLiteral("Tn_klientEdit"), QStringLiteral("btSaveClickQ1"),
                                           QStringLiteral("Atkārtojās reģistrācijas numuri ar klientu")) +
                             QLatin1Char(' ') + cits +
                             TranslateLine(QStringLiteral("Tn_klientEdit"), QStringLiteral("btSaveClickQ2"),
                                           QStringLiteral("\nVai saglabāt ?"));
        if (!jautat || !jautat(jaut)) return atteikt({});
    }
    const bool piegadatajs = klIrKarodzins(ds, "PIEGADAT");
    const bool pircejs = klIrKarodzins(ds, "PIRCEJS");
    // This test and the next together require exactly one of the two flags.
    if (!piegadatajs && !pircejs)
        return atteikt(klTulkot(QStringLiteral("btSaveClick2"),
                                QStringLiteral("Klientam jābūt atzīmētam kā pircējam vai piegādātājam !!!")));
    if (piegadatajs && pircejs)
        return atteikt(klTulkot(QStringLiteral("btSaveClick3"),
                                QStringLiteral("Klients vienlaicīgi nevar būt piegādātājs un pircējs !!!")));
    // A new client cannot have documents yet, so this check and the next apply to existing rows
    // only. They stop a client from changing sides once documents of the other kind exist.
    if (!jauns && piegadatajs && klIrIerakstiKlientam(m_c, QStringLiteral("O_PAVOUT"), isn))
        return atteikt(klTulkot(
            QStringLiteral("btSaveClick4"),
            QStringLiteral("Šis klients nevar būt piegādātājs, jo tam ir izrakstītas pavadzīmes !!!")));
    if (!jauns && pircejs && klIrIerakstiKlientam(m_c, QStringLiteral("O_PAVADZ"), isn))
        return atteikt(
            klTulkot(QStringLiteral("btSaveClick5"),
                     QStringLiteral("Šis klients nevar būt pircējs, jo tas ir piegādājis pavadzīmes !!!")));
    const QDate sakatl = ds.field(u"SAKATLDAT").asDate();
    // 30 December 1899 is day zero in OLE-style dates, so that date or an earlier one is treated
    // as not set.
    if (!jauns && sakatl.isValid() && sakatl > QDate(1899, 12, 30)) {
        // "on or before the date" by days: anything before the next midnight
        db::Query q(m_c,
                    QStringLiteral(
                        "SELECT FIRST 1 ISN FROM O_PAVADZ WHERE ISKLIENT=:ISKLIENT AND DAT_SANEM<:DATUMS "
                        "UNION SELECT FIRST 1 ISN FROM O_PAVOUT WHERE ISKLIENT=:ISKLIENT AND DATUMS<:DATUMS "
                        "UNION SELECT FIRST 1 ISN FROM O_APMAKS WHERE ISKLIENT=:ISKLIENT AND "
                        "APMAKS_DAT<:DATUMS"));
        q.setParam(u"ISKLIENT", isn);
        // For 31 January the limit is 1 February 00:00, so a document stamped 31 January 23:59 is
        // found and one from 1 February is not. Comparing with the date itself would miss
        // documents that carry a time of day.
        q.setParam(u"DATUMS", QDateTime(sakatl.addDays(1), QTime(0, 0)));
        q.open();
        if (!q.eof())
            return atteikt(
                klTulkot(QStringLiteral("btSaveClick6"),
                         QStringLiteral("Ir atrastas pavadzīmes pirms sākuma atlikuma datuma !!!")));
    }

    // a card saved as it was read is no edit: no stamp, no log row
    if (!jauns && !ds.pendingChanges()) {
        ds.cancelPending();
        return {true, {}};
    }
    db::SaveScope save(m_c);
    // a password an older row holds in the clear goes under the installation's key with this save
    if (!ds.field(u"FTP_USERPASW").isNull())
        ds.field(u"FTP_USERPASW").setValue(AizsargatKlajuSlepenu(m_c, ds.field(u"FTP_USERPASW").asString()));
    SaglabatPapildDatuNosaukumus(m_c, ds);
    ZimogotRindu(ds, l.LietotajaVards);

    // Read before post(), while the row still knows the value it was loaded with.
    const int vecaisFormats = ds.field(u"FTP_TIPS").oldValue().toInt();
    const int formats = ds.field(u"FTP_TIPS").asInt();
    // Lets the log read the row's new values by column name; a name the dataset does not have
    // gives no value instead of an error.
    auto laukuVertibas = [&ds](const QString& k) -> std::optional<db::Value> {
        if (!ds.hasField(k)) return std::nullopt;
        return ds.field(k).value();
    };
    qint64 atslega = isn;
    if (jauns) {
        // A new row is posted before it is logged, because the log entry needs the key, which is
        // read from the row only afterwards.
        ds.post();
        atslega = ds.field(u"ISN").asInt64();
        InsertOperacijaIB(m_c, l.LietotajaVards, QStringLiteral("J"), nosaukums, QStringLiteral("N_KLIENT"),
                          core::today(), int(atslega), QString());
    } else {
        // An edit is logged before post(), while the table still holds the old values and the
        // dataset the new ones.
        InsertOperacijaIB(m_c, l.LietotajaVards, QStringLiteral("L"), nosaukums, QStringLiteral("N_KLIENT"),
                          core::today(), int(atslega), QString(), laukuVertibas);
        ds.post();
        // documents already sent stay marked as exchanged when the client's format changes
        if (formats != vecaisFormats)
            for (const char* tabula : {"O_PASPAV", "O_PAVOUT"}) {
                // One log row per table, not per document; the UPDATE after it marks all the
                // client's documents in that table and gives them today's date.
                InsertOperacijaIB(m_c, l.LietotajaVards, QStringLiteral("L"), nosaukums,
                                  QLatin1String(tabula), core::today(), int(atslega),
                                  QStringLiteral("Auto FTP_STATUSS=1 pie FTP_TIPS maiņas"));
                db::Query q(m_c,
                            QStringLiteral("UPDATE %1 SET FTP_STATUSS=1, FTP_DATUMS=:D WHERE ISKLIENT=:K")
                                .arg(QLatin1String(tabula)));
                q.setParam(u"D", core::today());
                q.setParam(u"K", atslega);
                q.exec();
            }
    }
    const int agents = ds.field(u"ISKLAGENTS").asInt();
    // sakumaAgents is the agent the caller noted earlier. A change gets its own log row, for
    // example "Old=1 New=4", in addition to the general one.
    if (agents != sakumaAgents)
        InsertOperacijaIB(m_c, l.LietotajaVards, QStringLiteral("L"), nosaukums,
                          QStringLiteral("N_KLIENT AĢENTI"), core::today(), int(atslega),
                          QStringLiteral("Old=%1 New=%2").arg(sakumaAgents).arg(agents));
    save.commit();
    // Set only after the commit, so the caller never holds the key of a row that was rolled back.
    if (jauns) klientaISN = int(atslega);
    return {true, {}};
}

// The database's own error text goes on a separate line below the translated message.
QString SaistitoDatuZina(const QString& kluda) {
    return TranslateLine(
               QStringLiteral("Klasifikators"), QStringLiteral("btDeleteClick3"),
               QStringLiteral("Dzēšana netiks izdarīta, atrasti dati saistītajās tabulās (datu bāzēs) !!!")) +
           QLatin1Char('\n') + kluda;
}

// The edit right is enough by itself. The new right counts only while the shared module exists and
// its open row is being inserted or has a key of 0 or below, so it stops applying once the card
// shows a stored client.
bool VarMainitKlientaKarti(const Lietotajs& l) {
    if (IrTiesibas(l, QStringLiteral("01"), 1)) return true;
    if (!IrTiesibas(l, QStringLiteral("01"), 2) || !n_klientDati) return false;
    db::DataSet& ds = n_klientDati->EditN_KLIENT;
    // active() is tested first so that the state and key of a closed dataset are not read.
    return ds.active() && (ds.state() == db::DataSet::State::Insert || ds.field(u"ISN").asInt() <= 0);
}
