/*
 * Turns warehouse documents, payments and clients into rows of one spreadsheet, with a step
 * function for each kind. A document step builds its selection (Atlase), loads line sums or texts
 * and the account rows into memory, then gives a row-writing lambda to RakstitDokumentus, which
 * walks the headers, has the rows written and marks the document. Values pass through Ieraksts and
 * QuivoRinda to SorveltLapa, which fills one current row until Ievietot() appends it. The loads
 * that use the selection have to run before the walk, because a marked document no longer meets
 * it.
 */
#include "exchange/gramatvediba/SorveltSoli.h"
#include "exchange/gramatvediba/SorveltKopejie.h"

#include "common/output/Excelexport.h"
#include "common/stock/Cenas.h"
#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"

#include <QSet>
#include <cmath>

// The cache key is the pointer, not the text. Equal literals at two addresses just make two
// entries with the same number, but a buffer reused for another name would keep returning the
// column of the first. Pass storage that neither changes nor goes away while the sheet is in use.
int SorveltLapa::Kolonna(const char* kolonna) {
    // the names are the steps' own literals: looked up once by their address
    const auto i = m_kolonnas.constFind(kolonna);
    if (i != m_kolonnas.constEnd()) return *i;
    // Runs on the first use of an address, so the sheet needs its columns before the first value
    // is set.
    const int nr = m_x.KolonnasNr(QLatin1String(kolonna));
    m_kolonnas.insert(kolonna, nr);
    return nr;
}

// Sets a cell of the row being built. Nothing reaches the sheet as a row until Ievietot(), so the
// values of one row must be set between two calls of it.
void SorveltLapa::Teksts(const char* kolonna, const QString& vertiba) {
    m_x.SetValue(Kolonna(kolonna), vertiba);
}

void SorveltLapa::Skaitlis(const char* kolonna, double vertiba) {
    m_x.SetSkaitlis(Kolonna(kolonna), vertiba);
}

void SorveltLapa::Ievietot() {
    // the writer has said what went wrong; the run stops so that nothing is marked without its rows
    if (!m_x.InsertLine())
        throw core::Error(
            QStringLiteral("Kļūda ievietojot XLSX failā %1. rindu, eksports atcelts !!!").arg(m_rindas + 1));
    // Counts appended rows, hence the + 1 in the message: if the fourth append fails, m_rindas is
    // still 3 and the text names row 4.
    ++m_rindas;
}

// The steps address these columns by name through SorveltLapa::Kolonna, not by position. Changing
// a name here means changing it in each Teksts or Skaitlis call that uses it.
void SorveltKolonnas(TExcelExport& x) {
    const struct {
        const char* nosaukums;
        int veids;
    } kolonnas[] = {{"Datums", 1},   {"DokDatums", 1}, {"ApmLidz", 1}, {"Numurs", 1},  {"Serija", 1},
                    {"Klients", 1},  {"Summa", 6},     {"Debets", 1},  {"Kredits", 1}, {"Tips", 1},
                    {"Pamats", 1},   {"Operac", 1},    {"Notes", 1},   {"Isbanka", 3}, {"Konts", 1},
                    {"Kods", 1},     {"Reg_nr", 1},    {"Pvnkods", 1}, {"Valuta", 1},  {"Val_kurss", 6},
                    {"Banka", 1},    {"BankKods", 1},  {"NodKods", 1}, {"Adrese", 1},  {"PVN_LIKME", 3},
                    {"PAVAD_NR", 1}, {"R_VEIDS", 3}};
    // The "General" format goes with type 6, which Summa and Val_kurss have; the other columns get
    // an empty format.
    for (const auto& k : kolonnas)
        x.AddColumn(QLatin1String(k.nosaukums), k.veids,
                    k.veids == 6 ? QStringLiteral("General") : QString());
}

// Loads the whole account table once, so that a step can ask for a department's row for each
// document without another query.
KontuTabula::KontuTabula(db::Connection& c, const QString& tabula) {
    // The table name becomes part of the SQL text and cannot be bound as a parameter, so it is
    // checked against this fixed set. A new account table has to be added here before a step can
    // use it.
    static const QSet<QString> tabulas = {QStringLiteral("O_PAVADZKONTI"), QStringLiteral("O_IZRKONTI"),
                                          QStringLiteral("O_ATGRKONTI"), QStringLiteral("O_PARVKONTI")};
    const QString t = db::checkedIdentifier(tabula, tabulas);
    db::Query q(
        c, QStringLiteral("SELECT * FROM %1 WHERE VISAS_NODALAS = 'T' OR ISNODALA IS NOT NULL ORDER BY ISN")
               .arg(t));
    // Column names are stored in upper case, so the keys given to K() and value() must be upper
    // case too.
    for (q.open(); !q.eof(); q.next()) {
        KontuRinda r;
        for (int i = 0; i < q.fieldCount(); ++i)
            r.insert(q.fieldName(i).toUpper(), q.field(i).asString());
        // A null department becomes -1 and stays out of m_savas. One row can go into both lists:
        // with ISNODALA 7 and VISAS_NODALAS 'T' it is department 7's own row and also a candidate
        // for the general one.
        const int nodala = q.field(u"ISNODALA").isNull() ? -1 : q.field(u"ISNODALA").asInt();
        if (nodala >= 0) m_savas.push_back({nodala, r});
        if (r.value(QStringLiteral("VISAS_NODALAS")) == QLatin1String("T")) m_visas.push_back(r);
    }
}

// Looks for the department's own row first, then the first general row, then an empty row whose
// accounts all read as empty text. As the rows were loaded by ISN, the lowest key wins when a
// department has several. The reference points into this table, so the table must outlive its use.
const KontuRinda& KontuTabula::Rinda(int nodala) const {
    for (const auto& [n, r] : m_savas)
        if (n == nodala) return r;
    return m_visas.empty() ? m_tuksa : m_visas.front();
}

using namespace sorvelt;

namespace {

// Gives empty text for a column the query does not have. This lets one reader serve steps whose
// selects differ, such as the transfers, which have no bank columns.
QString Teksts(const db::Query& q, const char* n) {
    const int i = q.fieldIndex(QString::fromLatin1(n));
    return i < 0 ? QString() : q.field(i).asString();
}
// Unlike Teksts it does not check that the column exists, so the step's select has to name each
// column read through it.
double Sk(const db::Query& q, const char* n) {
    return q.field(QString::fromLatin1(n)).asDouble();
}
// An invalid date gives empty text, so the cell stays blank.
QString DatumaTeksts(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}
// Gives empty text for a column missing from the row, which is also what the empty fallback row
// returns for each account.
QString K(const KontuRinda& r, const char* kolonna) {
    return r.value(QLatin1String(kolonna));
}

struct Teksti {
    QString tips, pamats, operacija;
};
// The texts of each kind, made once.
const Teksti& VeidaTeksti(QuivoVeids v) {
    // The order must follow the values of QuivoVeids, since the entry is picked by number. A new
    // kind needs its entry in the same place and a wider range check in QuivoRinda.
    static const Teksti teksti[] = {
        {QStringLiteral("Preču pavadzīme-rēķins"), QStringLiteral("Preču pavadzīme-rēķins"),
         QStringLiteral("Zovade saņemšana")},
        {QStringLiteral("Pavadzīmju apmaksa"), QStringLiteral("Zovade"), QStringLiteral("Apmaksa")},
        {QStringLiteral("Preču pavadzīme-rēķins"), QStringLiteral("Preču pavadzīme-rēķins"),
         QStringLiteral("Zovade izrakstīšana")},
        {QStringLiteral("Preču pavadzīme-rēķins (atgr.)"), QStringLiteral("Preču pavadzīme-rēķins (atgr.)"),
         QStringLiteral("Zovade atgriešana")},
        {QStringLiteral("N_KLIENT"), QStringLiteral("N_KLIENT"), QStringLiteral("N_KLIENT")},
        {QStringLiteral("Pārvietošanas pavadzīme"), QStringLiteral("Pārvietošanas pavadzīme"),
         QStringLiteral("Zovade pārvietošana")},
        {QStringLiteral("Izrakstīto preču pašizmaksa"), QStringLiteral("Preču pavadzīme-rēķins"),
         QStringLiteral("Zovade izrakstīšana")},
        {QStringLiteral("Atgriezto preču pašizmaksa"), QStringLiteral("Preču pavadzīme-rēķins (atgr.)"),
         QStringLiteral("Zovade atgriešana")},
    };
    // The kinds count from 1 and the array from 0. There is no range check here; QuivoRinda does
    // it before calling.
    return teksti[int(v) - 1];
}

// Every document of a step in key order (`kolonnas` read over `no` and the selection): `rakstit` writes
// its rows from the query's row and key, then it is marked; returns the number written.
template <class F>
int RakstitDokumentus(SorveltKonteksts& k, const char* tabula, const QString& kolonnas, const QString& no,
                      const Atlase& a, F&& rakstit) {
    Atzime atzime(k.c, tabula);
    // `no` and a.kur begin with a space and their keyword, so the parts join as they are. The
    // ORDER BY makes the row order the same for the same documents.
    db::Query q(k.c, QStringLiteral("SELECT ") + kolonnas + no + a.kur +
                         QStringLiteral(" ORDER BY %1.ISN").arg(QLatin1String(tabula)));
    // Sets the period and the selection's values. The names DAT_NO and DAT_LIDZ must therefore
    // appear in the WHERE text of each step that comes through here.
    a.bind(q, k);
    int skaits = 0;
    for (q.open(); !q.eof(); q.next()) {
        const int isn = q.field(u"ISN").asInt();
        // The query is passed as const, so the row writer can read the current document but not
        // move the cursor. If it throws, the loop ends before this document's key reaches the
        // marks.
        rakstit(static_cast<const db::Query&>(q), isn);
        atzime(isn);
        ++skaits;
        k.p.tick();
    }
    // Marks the keys that did not fill a block: with KeyBlock + 3 documents, one block was sent in
    // the loop and the last three go out here. Without it they would be selected again on the next
    // run.
    atzime.pabeigt();
    return skaits;
}

} // namespace

// Copies the header columns shared by the kinds of row. A step's select must supply them under
// these names, so the steps alias their own columns, for example APMAKS_DAT AS DATUMS for
// payments.
QuivoKopejie::QuivoKopejie(const db::Query& dok, bool arSeriju) {
    datums = DatumaTeksts(dok.field(u"DATUMS").asDate());
    // Tested as text first, because payments, returns and transfers select '' in place of a due
    // date and there is no date to convert.
    if (!dok.field(u"APM_LIDZ").asString().isEmpty()) apmLidz = DatumaTeksts(dok.field(u"APM_LIDZ").asDate());
    dokDatums = DatumaTeksts(dok.field(u"DAT_PAVADZ").asDate());
    numurs = dok.field(u"NR_PAVADZ").asString();
    // PZ_SERIJA is read only on request, since the payment and client selects do not have it. The
    // flag is kept so that QuivoRinda also knows whether to set the column.
    if (arSeriju) serija = dok.field(u"PZ_SERIJA").asString();
    this->arSeriju = arSeriju;
    klients = dok.field(u"KLIENTS").asString();
    konts = dok.field(u"KONTS").asString();
    kods = dok.field(u"KODS").asString();
    regNr = dok.field(u"REGNR").asString();
    pvnKods = dok.field(u"PVNKODS").asString();
    adrese = dok.field(u"ADRESE").asString();
    // a document query without the bank (transfers) leaves both bank columns empty
    banka = Teksts(dok, "BANKA");
    bankKods = Teksts(dok, "BANKKODS");
    nodKods = dok.field(u"NODKODS").asString();
}

// Fills the columns common to the kinds of row and leaves the append to the caller. Accounts,
// amount, rate and currency are set afterwards, through Ieraksts.
void QuivoRinda(SorveltLapa& l, const QuivoKopejie& d, const KontuRinda* konti, QuivoVeids veids) {
    // the kinds' texts are a table of eight: a kind outside it is a caller's fault, refused before
    // anything of the row is written
    if (int(veids) < int(QuivoVeids::Sanemsana) || int(veids) > int(QuivoVeids::AtgrPasizmaksa))
        throw core::Error(QStringLiteral("Nezināms Sorvelt rindas veids %1").arg(int(veids)));
    const Teksti& t = VeidaTeksti(veids);
    QString tips, pamats, operacija;
    // The texts come from the account row where there is one; `konti` may be null. Client rows use
    // the fixed texts in any case.
    if (konti && veids != QuivoVeids::Klients) {
        tips = konti->value(QStringLiteral("TIPS"));
        pamats = konti->value(QStringLiteral("PAMATS"));
        operacija = konti->value(QStringLiteral("OPERACIJA"));
    }
    l.Teksts("Datums", d.datums);
    if (!d.apmLidz.isEmpty()) l.Teksts("ApmLidz", d.apmLidz);
    l.Teksts("DokDatums", d.dokDatums);
    l.Teksts("Numurs", d.numurs);
    // Decided by the flag, not by the text, so an empty series is still set as empty. Returns pass
    // false and set the column themselves.
    if (d.arSeriju) l.Teksts("Serija", d.serija);
    l.Teksts("Klients", d.klients);
    l.Teksts("Konts", d.konts);
    l.Teksts("Kods", d.kods);
    l.Teksts("Reg_nr", d.regNr);
    l.Teksts("Pvnkods", d.pvnKods);
    l.Teksts("Adrese", d.adrese);
    l.Teksts("Banka", d.banka);
    l.Teksts("BankKods", d.bankKods);
    // Each of the three texts falls back on its own: an account row with TIPS filled and PAMATS
    // empty gives its own Tips and the kind's default Pamats.
    l.Teksts("Tips", tips.isEmpty() ? t.tips : tips);
    l.Teksts("Pamats", pamats.isEmpty() ? t.pamats : pamats);
    l.Teksts("Operac", operacija.isEmpty() ? t.operacija : operacija);
    l.Teksts("NodKods", d.nodKods);
}

namespace {


// Line sums of every document the step takes, by its key: the lines of `rindas` (as L, joined to their
// goods and to the header `galva` by `atslega`) grouped by rate and deposit flag, the sums by rate made
// of the groups.
struct Summas {
    // s is a net sum and v its VAT at the rate in the name, d the deposit packaging. citas is the
    // highest rate found other than 12 and 5, valid only when irCitas is set, because 0 is itself
    // a possible value.
    double s0 = 0, s12 = 0, v12 = 0, s5 = 0, v5 = 0, d = 0, citas = 0;
    bool irCitas = false;
};
// One grouped query for the whole step instead of one for each document. It uses the same WHERE
// text as the header query, so it covers the same documents as long as it runs before any are
// marked. `neto` is the SQL for a line's net amount, with the lines aliased as L.
QHash<int, Summas> LinijuSummas(db::Connection& c, const char* galva, const char* rindas, const char* atslega,
                                const QString& neto, const Atlase& a, const SorveltKonteksts& k) {
    // A document without lines gets no entry; the callers read with value(), which then gives zero
    // sums.
    QHash<int, Summas> s;
    // the client's group is the one condition on the client; the lines need the client only for it
    const QString klients = k.atlase.klGrupas.isEmpty()
                                ? QString()
                                : QStringLiteral(" JOIN N_KLIENT ON N_KLIENT.ISN = %1.ISKLIENT").arg(galva);
    db::Query q(c, QStringLiteral("SELECT L.%1, L.NODOKLIS, N_KLPREC.DEPOZITATARA, SUM(%2), "
                                  "SUM(%2 * L.NODOKLIS / 100) FROM %3 L JOIN N_KLPREC ON N_KLPREC.ISN = "
                                  "L.ISPRECE JOIN %4 ON %4.ISN = L.%1")
                           .arg(QLatin1String(atslega), neto, QLatin1String(rindas), QLatin1String(galva)) +
                       klients + a.kur + QStringLiteral(" GROUP BY 1, 2, 3"));
    a.bind(q, k);
    for (q.open(); !q.eof(); q.next()) {
        Summas& x = s[q.field(0).asInt()];
        // A null rate is told apart from 0. Lines without a rate, or with a rate other than 0, 5
        // and 12, enter no rate sum; the steps find them as the remainder of the document's total.
        const bool irLikme = !q.field(1).isNull();
        const double likme = q.field(1).asDouble(), summa = q.field(3).asDouble(),
                     pvn = q.field(4).asDouble();
        // The deposit flag is tested before the rate. A deposit line at 12 % adds to d and not to
        // s12, and its VAT is not put in v12.
        if (q.field(2).asString() == QLatin1String("T")) {
            x.d += summa;
        } else if (irLikme && likme == 0) {
            x.s0 += summa;
        } else if (irLikme && likme == 12) {
            x.s12 += summa;
            x.v12 += pvn;
        } else if (irLikme && likme == 5) {
            x.s5 += summa;
            x.v5 += pvn;
        }
        // Separate from the chain above, so deposit lines count here too. Rates of 0, 12 and 21 in
        // one document leave citas at 21; 12 and 5 alone leave irCitas false.
        if (irLikme && likme != 12 && likme != 5 && (!x.irCitas || likme > x.citas)) {
            x.irCitas = true;
            x.citas = likme;
        }
    }
    return s;
}

// The rate of a receiving waybill's currency rows: BEZPVNSUMMA / VALUTBEZPVNSUM once one of its lines
// carries a rate of its own, with the currency of its first line.
class SanemsanasValuta {
public:
    // The query is built once here, and the call operator binds a new key for each waybill.
    explicit SanemsanasValuta(db::Connection& c)
        : m_q(c, QStringLiteral("SELECT VALUTA, VAL_KURSS FROM O_PRECE WHERE ISPAVADZ = :ISN ORDER BY ISN")) {
    }
    // The amount in the waybill's currency, with Valuta and Val_kurss set on the row; the amount
    // unchanged (nothing set) without a line rate, or when the rate comes out 0.
    double operator()(SorveltLapa& l, const db::Query& dok, double summa) {
        const int isn = dok.field(u"ISN").asInt();
        // A waybill can need the rate for several rows, so its lines are read at the first call
        // and the result is kept until another key comes.
        if (isn != m_isn) {
            m_isn = isn;
            m_irKurss = false;
            m_valuta.clear();
            m_q.setParam(u"ISN", isn);
            bool pirma = true;
            for (m_q.open(); !m_q.eof(); m_q.next()) {
                if (pirma) m_valuta = m_q.field(u"VALUTA").asString();
                pirma = false;
                const double k = m_q.field(u"VAL_KURSS").asDouble();
                // A rate that is null, 0 or 1 does not count as a foreign one. One line with
                // another rate is enough for the whole waybill.
                if (!m_q.field(u"VAL_KURSS").isNull() && k != 0 && k != 1) m_irKurss = true;
            }
            m_q.close();
        }
        if (!m_irKurss) return summa;
        const double valutas = Sk(dok, "VALUTBEZPVNSUM");
        // The rate comes from the waybill's totals, not from its lines: BEZPVNSUMMA 200 and
        // VALUTBEZPVNSUM 250 give 0.8, and a net amount of 80 becomes 80 / 0.8 = 100. A zero
        // currency total gives 0 and so no conversion.
        const double kurss = valutas == 0 ? 0 : Sk(dok, "BEZPVNSUMMA") / valutas;
        if (kurss == 0) return summa;
        // Writes straight into the sheet's current row, so the call belongs between making the
        // Ieraksts and its ievietot().
        l.Teksts("Valuta", m_valuta);
        l.Skaitlis("Val_kurss", kurss);
        return summa / kurss;
    }

private:
    db::Query m_q;
    int m_isn = -1;
    bool m_irKurss = false;
    QString m_valuta;
};

} // namespace

// Writes the rows of received waybills: goods by rate, deposit, VAT by rate, then packaging and
// transport. The standard-rate goods row, its VAT row and the four cost rows are written even at
// 0; the other rate rows need an amount.
int QuivoSanemsana(SorveltKonteksts& k) {
    const Atlase a = DokumentuAtlase(
        "O_PAVADZ",
        QStringLiteral(
            "(O_PAVADZ.QUIVO_EXPORT <> 'T' OR O_PAVADZ.QUIVO_EXPORT IS NULL) AND O_PAVADZ.NELEGALIZ <> 'T' "
            "AND (O_PAVADZ.PVN_REVERSS <> 'T' OR O_PAVADZ.PVN_REVERSS IS NULL) "
            "AND O_PAVADZ.DAT_SANEM BETWEEN :DAT_NO AND :DAT_LIDZ"),
        k.atlase.agentiSanem, k);
    // ATLAIDE is a signed percentage added to the price: price 2, quantity 10 and ATLAIDE -10 give
    // 2 * 10 * 0.9 = 18.
    const QHash<int, Summas> summas =
        LinijuSummas(k.c, "O_PAVADZ", "O_PRECE", "ISPAVADZ",
                     QStringLiteral("L.CENA * L.DAUDZUMS * (1 + L.ATLAIDE / 100)"), a, k);
    const KontuTabula kontuTabula(k.c, QStringLiteral("O_PAVADZKONTI"));
    SanemsanasValuta valuta(k.c);
    const double r = k.defPvn;
    const auto dokuments = [&](const db::Query& q, int isn) {
        const QuivoKopejie kop(q, true);
        const Summas s = summas.value(isn);
        const double S0 = r2(s.s0), S12 = r2(s.s12), V12 = r2(s.v12), S5 = r2(s.s5), V5 = r2(s.v5),
                     D = r2(s.d);
        const KontuRinda& kr = kontuTabula.Rinda(q.field(u"ISNODALA").asInt());
        // The goods alone: packaging and transport are part of BEZPVNSUMMA but get rows of their
        // own at the end.
        const double G = Sk(q, "BEZPVNSUMMA") - Sk(q, "TARA_IZM") - Sk(q, "TRANSP_IZM");
        // The standard-rate amount is what the other groups leave, not a sum of lines, so the
        // rounding differences land here and the rows still add up to G. With G 100, S0 20, S12 30
        // and D 5, A is 45.
        const double A = r2(G - S0 - S12 - S5 - D);
        const bool es = Teksts(q, "ES_PAVADZIME") == QLatin1String("T");
        const bool persona = Teksts(q, "PERSONA") == QLatin1String("T");
        const double likme = persona ? 0 : r;
        const QString pd = Teksts(q, "PREC_DEB"), pk = Teksts(q, "PREC_KRED");
        const QString vd = Teksts(q, "PRPVN_DEB"), vk = Teksts(q, "PRPVN_KRED");
        // Goods and VAT are judged separately. A waybill can bring its own pair for one and use
        // the department's accounts for the other, and half a pair does not count.
        const bool savasPreces = IrPaaris(pd, pk), savsPvn = IrPaaris(vd, vk);
        const double V = Sk(q, "VALUTBEZPVNSUM");
        // How far the stored currency total lies from the goods amount without the other costs. A
        // clear gap means that the waybill is kept in another currency.
        const double X = std::fabs(G - Sk(q, "CITAS_IZM") - Sk(q, "CITAS_2") - Sk(q, "CITAS_3") - V);
        // testsC compares with G itself, so the other costs alone can make it true: G 100,
        // CITAS_IZM 5 and V 95 give X = 0, with testsA and testsB false and testsC true. A zero V
        // switches all three off.
        const bool testsA = V != 0 && X > 0.01, testsB = V != 0 && X > 0.009, testsC = V != 0 && V != G;
        // The waybill's own goods pair, else the two named columns of the department's account
        // row; pvns below does the same with the VAT pair.
        const auto preces = [&](const char* d, const char* kr2, Ieraksts& rinda) {
            if (savasPreces)
                rinda.konti(pd, pk);
            else
                rinda.konti(K(kr, d), K(kr, kr2));
        };
        const auto pvns = [&](const char* d, const char* kr2, Ieraksts& rinda) {
            if (savsPvn)
                rinda.konti(vd, vk);
            else
                rinda.konti(K(kr, d), K(kr, kr2));
        };
        {
            Ieraksts rinda(k.lapa, kop, &kr, QuivoVeids::Sanemsana);
            if (savasPreces)
                rinda.konti(pd, pk);
            else if (es)
                rinda.konti(K(kr, "SAN_ES_D"), K(kr, "SAN_ES_K"));
            else
                rinda.konti(K(kr, "PRECE_18_D"), K(kr, "PRECE_18_K"));
            double summa = es && !savasPreces ? r2(G) : A;
            // valuta sets the currency columns and returns the converted amount, or returns it
            // unchanged when the lines carry no foreign rate. It has to run before the row is
            // appended.
            if (testsA) {
                rinda.konti(K(kr, "PRECEVAL_18_D"), K(kr, "PRECEVAL_18_K"));
                summa = valuta(k.lapa, q, summa);
            }
            rinda.summa(summa).likme(likme).ievietot();
        }
        if (S12 != 0) {
            Ieraksts rinda(k.lapa, kop, &kr, QuivoVeids::Sanemsana);
            preces("PRECE_12_D", "PRECE_12_K", rinda);
            rinda.summa(S12).likme(12).ievietot();
        }
        if (S5 != 0) {
            Ieraksts rinda(k.lapa, kop, &kr, QuivoVeids::Sanemsana);
            preces("PRECE_5_D", "PRECE_5_K", rinda);
            rinda.summa(S5).likme(5).ievietot();
        }
        if (S0 != 0 && !es) {
            Ieraksts rinda(k.lapa, kop, &kr, QuivoVeids::Sanemsana);
            preces("PRECE_0_D", "PRECE_0_K", rinda);
            double summa = S0;
            if (testsB) {
                if (pd.isEmpty() && pk.isEmpty()) rinda.konti(K(kr, "PRECEVAL_0_D"), K(kr, "PRECEVAL_0_K"));
                summa = valuta(k.lapa, q, summa);
            }
            rinda.summa(summa).likme(0).ievietot();
        }
        if (D != 0) {
            Ieraksts rinda(k.lapa, kop, &kr, QuivoVeids::Sanemsana);
            preces("DEPOZITATARA_D", "DEPOZITATARA_K", rinda);
            rinda.summa(D).likme(0).ievietot();
        }
        {
            Ieraksts rinda(k.lapa, kop, &kr, QuivoVeids::Sanemsana);
            if (es)
                pvns("SAN_ES_PVN_D", "SAN_ES_PVN_K", rinda);
            else
                pvns("PRECE_18_PVN", "PRECE_18_K", rinda);
            // Outside the ES case this is again a remainder: the stored VAT without the packaging
            // and transport VAT, which get their own rows below, and without the 12 % and 5 % VAT.
            // The VAT rows together then add up to PVNSUMMA.
            rinda
                .summa(es ? r2((G - S12 - S5) * r / 100)
                          : r2(Sk(q, "PVNSUMMA") - Sk(q, "TARAS_18") - Sk(q, "TRANSP_18") - V12 - V5))
                .likme(likme)
                .ievietot();
        }
        if (es) {
            Ieraksts rinda(k.lapa, kop, &kr, QuivoVeids::Sanemsana);
            rinda.konti(K(kr, "SAN_ES_REV_D"), K(kr, "SAN_ES_REV_K"))
                .summa(r2((G - S12) * r / 100))
                .likme(r)
                .ievietot();
        }
        if (V12 != 0) {
            Ieraksts rinda(k.lapa, kop, &kr, QuivoVeids::Sanemsana);
            pvns("PRECE_12_PVN", "PRECE_12_K", rinda);
            rinda.summa(V12).likme(12).ievietot();
        }
        if (V5 != 0) {
            Ieraksts rinda(k.lapa, kop, &kr, QuivoVeids::Sanemsana);
            pvns("PRECE_5_PVN", "PRECE_5_K", rinda);
            rinda.summa(V5).likme(5).ievietot();
        }
        // Each entry names the header's amount column and the debit and credit columns of the
        // account row. The net amount and the VAT of one cost share the credit account.
        const struct {
            const char *summa, *d, *kr;
        } izmaksas[] = {{"TARA_IZM", "TARA_D", "TARA_K"},
                        {"TARAS_18", "TARA_PVN", "TARA_K"},
                        {"TRANSP_IZM", "TRANSP_D", "TRANSP_K"},
                        {"TRANSP_18", "TRANSP_PVN", "TRANSP_K"}};
        // These rows have no PVN_LIKME and ignore the waybill's own pairs.
        for (const auto& iz : izmaksas) {
            Ieraksts rinda(k.lapa, kop, &kr, QuivoVeids::Sanemsana);
            rinda.konti(K(kr, iz.d), K(kr, iz.kr));
            double summa = r2(Sk(q, iz.summa));
            if (testsC) summa = valuta(k.lapa, q, summa);
            rinda.summa(summa).ievietot();
        }
    };
    return RakstitDokumentus(
        k, "O_PAVADZ",
        QStringLiteral(
            "O_PAVADZ.ISN, O_PAVADZ.DAT_SANEM AS DATUMS, O_PAVADZ.NR_PAVADZ, "
            "O_PAVADZ.PZ_SERIJA, O_PAVADZ.DAT_PAVADZ, O_PAVADZ.APM_LIDZ, N_KLIENT.PERSONA, "
            "O_PAVADZ.ISNODALA, O_PAVADZ.BEZPVNSUMMA, O_PAVADZ.PVNSUMMA, O_PAVADZ.TARA_IZM, "
            "O_PAVADZ.TARAS_18, O_PAVADZ.TRANSP_IZM, O_PAVADZ.TRANSP_18, O_PAVADZ.CITAS_IZM, "
            "O_PAVADZ.CITAS_2, O_PAVADZ.CITAS_3, O_PAVADZ.VALUTBEZPVNSUM, O_PAVADZ.PREC_DEB, "
            "O_PAVADZ.PREC_KRED, O_PAVADZ.PRPVN_DEB, O_PAVADZ.PRPVN_KRED, O_PAVADZ.ES_PAVADZIME, ") +
            QLatin1String(KlientaKolonnas),
        DokumentaNo("O_PAVADZ"), a, dokuments);
}

// Writes the rows of issued waybills. The net and VAT rows go through one lambda that picks the
// accounts and converts the currency; a cost row follows for each waybill.
int QuivoIzrakstisana(SorveltKonteksts& k) {
    const Atlase a =
        DokumentuAtlase("O_PAVOUT",
                        QStringLiteral("(O_PAVOUT.QUIVO_EXPORT <> 'T' OR O_PAVOUT.QUIVO_EXPORT IS NULL) "
                                       "AND (O_PAVOUT.NELEGALIZ <> 'T' OR O_PAVOUT.NELEGALIZ IS NULL) "
                                       "AND (O_PAVOUT.PVN_REVERSS <> 'T' OR O_PAVOUT.PVN_REVERSS IS NULL) "
                                       "AND O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ"),
                        k.atlase.agentiIzrakst, k);
    // PIECENOJ raises the price by a percentage: price 2, quantity 10 and PIECENOJ 5 give 21.
    // These sums are in the base currency, as BEZPVNSUMMA is treated below.
    const QHash<int, Summas> summas =
        LinijuSummas(k.c, "O_PAVOUT", "O_PRCOUT", "ISPAVOUT",
                     QStringLiteral("L.CENA * L.DAUDZUMS * (1 + L.PIECENOJ / 100)"), a, k);
    const KontuTabula kontuTabula(k.c, QStringLiteral("O_IZRKONTI"));
    const auto dokuments = [&](const db::Query& q, int isn) {
        const QuivoKopejie kop(q, true);
        const Summas s = summas.value(isn);
        const double bez = Sk(q, "BEZPVNSUMMA");
        double N0 = r2(s.s0);
        const double N12 = r2(s.s12), V12 = r2(s.v12), N5 = r2(s.s5), V5 = r2(s.v5), ND = r2(s.d);
        // a waybill wholly at 0 % takes its stored total where the lines round a cent away from it
        if (std::llabs(core::moneyCents(N0) - core::moneyCents(bez)) < 2 && core::moneyCents(N0) > 2)
            N0 = bez;
        // With a stored total of 100.00 and zero-rate lines of 99.99, N0 has just become 100.00,
        // so NS is 0 and no stray cent appears as a standard-rate row.
        const double NS = r2(bez - N0 - N12 - N5 - ND);
        // The remainder takes the highest other rate among the lines, or 0 if there is none.
        // Without a remainder the default rate stands, because the VAT row below is written all
        // the same and needs one.
        const double RS = NS != 0 ? (s.irCitas ? s.citas : 0) : k.defPvn;
        const KontuRinda& kr = kontuTabula.Rinda(q.field(u"ISNODALA").asInt());
        const QString pd = Teksts(q, "PREC_DEB"), pk = Teksts(q, "PREC_KRED");
        const QString vd = Teksts(q, "PRPVN_DEB"), vk = Teksts(q, "PRPVN_KRED");
        const bool savasPreces = IrPaaris(pd, pk), savsPvn = IrPaaris(vd, vk);
        const QString kods = Teksts(q, "PAVADZ_VAL");
        const bool arzemju = !kods.isEmpty() && kods != QLatin1String("EUR");
        // Stays 1 for EUR and for an empty currency code.
        double K0 = 1;
        if (arzemju) {
            // The rate stored on the waybill goes first; the lookup by currency and document date
            // is made only when that one is not above 0.
            K0 = Sk(q, "VAL_KURSS") > 0 ? Sk(q, "VAL_KURSS")
                                        : ValutasKurss(k.c, kods, q.field(u"DATUMS").asDate());
            // a rate of 0 would divide by it: the amounts stay as stored
            if (K0 <= 0) K0 = 1;
        }
        // one net or VAT row: the waybill's own pair, else the department's base- or foreign-currency pair
        // (the standard-rate net row only when its converted amount is not 0)
        const auto rinda = [&](bool rakstit, double summa, double likme, bool pvnRinda, const char* bazD,
                               const char* bazK, const char* valD, const char* valK, bool neNulle = false) {
            if (!rakstit) return;
            double C = summa, kurss = 1;
            // The rate is worked back from the rounded amount, so that Summa times Val_kurss gives
            // the stored amount again: 10.00 at 3 gives C = 3.33 and a rate of 10 / 3.33, about
            // 3.003. If C rounds to 0, K0 is used to avoid the division.
            if (arzemju) {
                C = r2(summa / K0);
                kurss = C != 0 ? summa / C : K0;
            }
            // Has to come before the Ieraksts is made, since its constructor already sets cells of
            // the current row.
            if (neNulle && C == 0) return;
            Ieraksts r(k.lapa, kop, &kr, QuivoVeids::Izrakstisana);
            if (pvnRinda ? savsPvn : savasPreces)
                r.konti(pvnRinda ? vd : pd, pvnRinda ? vk : pk);
            else if (arzemju && K0 != 1)
                r.konti(K(kr, valD), K(kr, valK));
            else
                r.konti(K(kr, bazD), K(kr, bazK));
            // Depends on the currency code and not on the rate: a foreign waybill at rate 1 takes
            // the base accounts but still shows its currency.
            if (arzemju) r.valuta(kods, kurss);
            r.summa(C).likme(likme).ievietot();
        };
        // The last argument drops this row when its amount is 0. The standard VAT row below has no
        // such condition and is written even at 0.
        rinda(true, NS, RS, false, "PARD_18_D", "PARD_18_K", "PARDVAL_21_D", "PARDVAL_21_K", true);
        rinda((N12 != 0), N12, 12, false, "PARD_12_D", "PARD_12_K", "PARDVAL_12_D", "PARDVAL_12_K");
        rinda((N5 != 0), N5, 5, false, "PARD_5_D", "PARD_5_K", "PARDVAL_5_D", "PARDVAL_5_K");
        rinda((N0 != 0), N0, 0, false, "PARD_0_D", "PARD_0_K", "PARDVAL_0_D", "PARDVAL_0_K");
        rinda((ND != 0), ND, 0, false, "DEPOZITATARA_D", "DEPOZITATARA_K", "DEPOZITATARA_D",
              "DEPOZITATARA_K");
        rinda(true, r2(Sk(q, "PVNSUMMA") - V12 - V5), RS, true, "PARD_18_D", "PARD_18_PVN", "PARDVAL_21_D",
              "PARDVAL_21_PVN");
        rinda((V12 != 0), V12, 12, true, "PARD_12_D", "PARD_12_PVN", "PARDVAL_12_D", "PARDVAL_12_PVN");
        rinda((V5 != 0), V5, 5, true, "PARD_5_D", "PARD_5_PVN", "PARDVAL_5_D", "PARDVAL_5_PVN");
        {
            // The cost of the goods has its own kind and accounts, without a rate or currency.
            Ieraksts r(k.lapa, kop, &kr, QuivoVeids::IzrPasizmaksa);
            r.konti(K(kr, "IEP_D"), K(kr, "IEP_K")).summa(r2(Sk(q, "IEPBEZPVNSUMMA"))).ievietot();
        }
    };
    return RakstitDokumentus(
        k, "O_PAVOUT",
        QStringLiteral("O_PAVOUT.ISN, O_PAVOUT.DATUMS, O_PAVOUT.DATUMS AS DAT_PAVADZ, "
                       "O_PAVOUT.NR_PAVADZ, O_PAVOUT.PZ_SERIJA, O_PAVOUT.APM_LIDZ, O_PAVOUT.ISNODALA, "
                       "O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.PVNSUMMA, O_PAVOUT.IEPBEZPVNSUMMA, "
                       "O_PAVOUT.PREC_DEB, O_PAVOUT.PREC_KRED, O_PAVOUT.PRPVN_DEB, O_PAVOUT.PRPVN_KRED, "
                       "O_PAVOUT.PAVADZ_VAL, O_PAVOUT.VAL_KURSS, ") +
            QLatin1String(KlientaKolonnas),
        DokumentaNo("O_PAVOUT"), a, dokuments);
}

// Writes one row for each payment, and a VAT row for some of them. The waybill numbers and the
// payment kinds are read into memory first, so the walk itself makes no further reads.
int QuivoApmaksa(SorveltKonteksts& k) {
    const Atlase a = DokumentuAtlase(
        "O_APMAKS",
        QStringLiteral(
            "(O_APMAKS.QUIVO_EXPORT <> 'T' OR O_APMAKS.QUIVO_EXPORT IS NULL) AND O_APMAKS.NELEGALIZ <> 'T' "
            "AND O_APMAKS.APMAKS_DAT BETWEEN :DAT_NO AND :DAT_LIDZ"),
        k.atlase.agentiApmaks, k);
    // the waybills each payment settles, every number followed by ";"
    QHash<int, QString> pavadzimes;
    {
        // a.kur also names columns of O_APMAKS and, with a client group chosen, of N_KLIENT, so
        // this query needs those joins as well. A payment of waybills 101 and 102 ends up with
        // "101;102;".
        db::Query l(k.c, QStringLiteral(
                             "SELECT P.ISAPMAKS, P.NR_PAVADZ FROM O_APMPAV P JOIN O_APMAKS ON O_APMAKS.ISN = "
                             "P.ISAPMAKS JOIN N_KLIENT ON N_KLIENT.ISN = O_APMAKS.ISKLIENT JOIN N_DEPART ON "
                             "N_DEPART.ISN = O_APMAKS.ISNODALA") +
                             a.kur + QStringLiteral(" ORDER BY P.ISAPMAKS, P.ISN"));
        a.bind(l, k);
        for (l.open(); !l.eof(); l.next())
            pavadzimes[l.field(0).asInt()] += l.field(1).asString() + QLatin1Char(';');
    }
    // Account rows by payment kind, the counterpart of KontuTabula for the other steps.
    QHash<int, KontuRinda> veidi;
    {
        db::Query v(k.c, QStringLiteral(
                             "SELECT ISN, SANEMTS_D, SANEMTS_K, IZRAKSTITS_D, IZRAKSTITS_K, IZRAKSTITSPVN_D, "
                             "IZRAKSTITSPVN_K, TIPS, PAMATS, OPERACIJA FROM O_APMKONTI"));
        for (v.open(); !v.eof(); v.next()) {
            KontuRinda r;
            // Starts at 1 because column 0 is the key, which becomes the key of the hash.
            for (int i = 1; i < v.fieldCount(); ++i)
                r.insert(v.fieldName(i).toUpper(), v.field(i).asString());
            veidi.insert(v.field(0).asInt(), r);
        }
    }
    // Stands in for an unknown payment kind: the accounts read as empty, while `konti` goes on as
    // null and the row takes the default texts. It must outlive the lambda, which refers to it.
    const KontuRinda tuksa;
    // The VAT rows are for the firm whose registration number is the configured one. An empty
    // setting turns them off, even if the firm's own number is empty too.
    const bool arPvnRindu = !k.apmaksasPvnRegNr.isEmpty() && k.isiRegNr == k.apmaksasPvnRegNr;
    const auto dokuments = [&](const db::Query& q, int isn) {
        const QuivoKopejie kop(q, false);
        const auto v = veidi.constFind(q.field(u"ISAPMAKSVEIDS").asInt());
        const KontuRinda& kr = v == veidi.constEnd() ? tuksa : *v;
        const KontuRinda* konti = v == veidi.constEnd() ? nullptr : &kr;
        const QString pavadz = pavadzimes.value(isn);
        const int puse = q.field(u"SANEM_IZR").asInt();
        const double kopa = Sk(q, "KOPSUMMA");
        {
            Ieraksts r(k.lapa, kop, konti, QuivoVeids::Apmaksa);
            if (IrPaaris(Teksts(q, "DEBETS"), Teksts(q, "KREDITS")))
                r.konti(Teksts(q, "DEBETS"), Teksts(q, "KREDITS"));
            else if (puse == 1)
                r.konti(K(kr, "SANEMTS_D"), K(kr, "SANEMTS_K"));
            else
                r.konti(K(kr, "IZRAKSTITS_D"), K(kr, "IZRAKSTITS_K"));
            const double T = r2(kopa), kurss = Sk(q, "VAL_KURSS");
            // A rate of 0 or 1 means the base currency, and the currency columns are left alone.
            // Otherwise the rate is worked back from the rounded amount, as for issued waybills:
            // 100 at 3 gives 33.33 and about 3.0003.
            if (kurss != 0 && kurss != 1) {
                const double C = r2(T / kurss);
                r.summa(C).valuta(Teksts(q, "VALUTA"), C != 0 ? T / C : kurss);
            } else {
                r.summa(T);
            }
            // PAVAD_NR is not among the common columns, so it is set directly on the current row,
            // before the append.
            k.lapa.Teksts("PAVAD_NR", pavadz);
            r.ievietot();
        }
        if (puse == 2 && arPvnRindu) {
            Ieraksts r(k.lapa, kop, konti, QuivoVeids::Apmaksa);
            if (IrPaaris(Teksts(q, "DEBETSPVN"), Teksts(q, "KREDITSPVN")))
                r.konti(Teksts(q, "DEBETSPVN"), Teksts(q, "KREDITSPVN"));
            else
                r.konti(K(kr, "IZRAKSTITSPVN_D"), K(kr, "IZRAKSTITSPVN_K"));
            // Takes the VAT out of an amount that includes it: at a default rate of 21, a payment
            // of 121 gives 121 * 21 / 121 = 21.
            r.summa(r2(kopa * k.defPvn / (100 + k.defPvn)));
            k.lapa.Teksts("PAVAD_NR", pavadz);
            r.ievietot();
        }
    };
    return RakstitDokumentus(
        k, "O_APMAKS",
        QStringLiteral("O_APMAKS.ISN, O_APMAKS.APMAKS_DAT AS DATUMS, O_APMAKS.APMAKS_DAT AS "
                       "DAT_PAVADZ, O_APMAKS.APMAKS_DOK AS NR_PAVADZ, '' AS APM_LIDZ, "
                       "O_APMAKS.APMAKS_SUM + O_APMAKS.PARPALIKUM AS KOPSUMMA, O_APMAKS.SANEM_IZR, "
                       "O_APMAKS.ISAPMAKSVEIDS, O_APMAKS.DEBETS, O_APMAKS.KREDITS, O_APMAKS.DEBETSPVN, "
                       "O_APMAKS.KREDITSPVN, O_APMAKS.VALUTA, O_APMAKS.VAL_KURSS, ") +
            QLatin1String(KlientaKolonnas),
        DokumentaNo("O_APMAKS"), a, dokuments);
}

// Returns the rate of the return's first line by key and puts its currency in `valuta`. Without
// lines the rate is 0 and the text empty, which the caller reads as no foreign currency.
double AtgriesanasValutasKurss(db::Connection& c, int atgriesana, QString& valuta) {
    db::Query q(c,
                QStringLiteral("SELECT VALUTA, VAL_KURSS FROM O_ATGPRC WHERE ISATGPAV = :ISN ORDER BY ISN"));
    q.setParam(u"ISN", atgriesana);
    q.open();
    valuta = q.eof() ? QString() : q.field(u"VALUTA").asString();
    return q.eof() ? 0 : q.field(u"VAL_KURSS").asDouble();
}

// Writes the rows of returned goods. FROM_WHAT chooses the accounts: 1 takes the PIEG pairs, any
// other value the IZR pairs, and 2 adds a cost row.
int QuivoAtgriesana(SorveltKonteksts& k) {
    const Atlase a = DokumentuAtlase(
        "O_ATGPAV",
        QStringLiteral(
            "(O_ATGPAV.QUIVO_EXPORT <> 'T' OR O_ATGPAV.QUIVO_EXPORT IS NULL) AND O_ATGPAV.NELEGALIZ <> 'T' "
            "AND (O_ATGPAV.PVN_REVERSS <> 'T' OR O_ATGPAV.PVN_REVERSS IS NULL) "
            "AND O_ATGPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ"),
        k.atlase.agentiAtgr, k);
    const QHash<int, Summas> summas =
        LinijuSummas(k.c, "O_ATGPAV", "O_ATGPRC", "ISATGPAV",
                     QStringLiteral("L.CENA * L.DAUDZUMS * (1 + L.PIECENOJ / 100)"), a, k);
    const KontuTabula kontuTabula(k.c, QStringLiteral("O_ATGRKONTI"));
    const auto dokuments = [&](const db::Query& q, int isn) {
        // False leaves the series out of the common columns; PZ_SERIJA is set on each row below
        // instead.
        const QuivoKopejie kop(q, false);
        const Summas s = summas.value(isn);
        const double D = r2(s.d);
        const KontuRinda& kr = kontuTabula.Rinda(q.field(u"ISNODALA").asInt());
        QString kods;
        const double kurss = AtgriesanasValutasKurss(k.c, isn, kods);
        const bool arzemju = kurss != 0 && kurss != 1;
        const bool piegadatajam = q.field(u"FROM_WHAT").asInt() == 1;
        const QString pd = Teksts(q, "PREC_DEB"), pk = Teksts(q, "PREC_KRED");
        const QString vd = Teksts(q, "PRPVN_DEB"), vk = Teksts(q, "PRPVN_KRED");
        // supplier's and buyer's pairs (name + _D / _K), the currency pair when the return is foreign
        const auto rinda = [&](double summa, double likme, const char* pieg, const char* izr, const char* val,
                               const QString* savsD, const QString* savsK) {
            Ieraksts r(k.lapa, kop, &kr, QuivoVeids::Atgriesana);
            k.lapa.Teksts("Serija", Teksts(q, "PZ_SERIJA"));
            const QString paaris = QString::fromLatin1(piegadatajam ? pieg : izr);
            if (savsD && IrPaaris(*savsD, *savsK))
                r.konti(*savsD, *savsK);
            else
                r.konti(kr.value(paaris + QStringLiteral("_D")), kr.value(paaris + QStringLiteral("_K")));
            // Sets the accounts a second time, now to the currency pair, and divides the amount by
            // the rate: 80 at 0.8 becomes 100. A null `val`, as for the deposit, leaves the row in
            // the base currency.
            if (arzemju && val) {
                const QString v = QString::fromLatin1(val);
                r.konti(kr.value(v + QStringLiteral("_D")), kr.value(v + QStringLiteral("_K")));
                r.valuta(kods, kurss);
                summa = summa / kurss;
            }
            r.summa(summa).likme(likme).ievietot();
        };
        // The standard rate gets the remainder, rounded once at the end: a net total of 100 with
        // 20 at 0 %, 30 at 12 % and 5 of deposit leaves 45. This row and the standard VAT row are
        // written even at 0, and they are the two that can use the return's own pairs.
        rinda(r2(Sk(q, "BEZPVNSUMMA") - s.s0 - s.s12 - s.s5 - D), k.defPvn, "PIEG_18", "IZR_18", "PIEGVAL_21",
              &pd, &pk);
        if (s.s12 != 0) rinda(r2(s.s12), 12, "PIEG_12", "IZR_12", "PIEGVAL_5", nullptr, nullptr);
        if (s.s5 != 0) rinda(r2(s.s5), 5, "PIEG_5", "IZR_5", "PIEGVAL_5", nullptr, nullptr);
        if (s.s0 != 0) rinda(r2(s.s0), 0, "PIEG_0", "IZR_0", "PIEGVAL_0", nullptr, nullptr);
        if (D != 0) rinda(D, 0, "PIEG_DEPOZITATARA", "IZR_DEPOZITATARA", nullptr, nullptr, nullptr);
        rinda(r2(Sk(q, "PVNSUMMA") - s.v12 - s.v5), k.defPvn, "PIEG_18_PVN", "IZR_18_PVN", "PIEGVAL_21_PVN",
              &vd, &vk);
        if (s.v12 != 0) rinda(r2(s.v12), 12, "PIEG_12_PVN", "IZR_12_PVN", "PIEGVAL_5_PVN", nullptr, nullptr);
        if (s.v5 != 0) rinda(r2(s.v5), 5, "PIEG_5_PVN", "IZR_5_PVN", "PIEGVAL_5_PVN", nullptr, nullptr);
        if (q.field(u"FROM_WHAT").asInt() == 2) {
            Ieraksts r(k.lapa, kop, &kr, QuivoVeids::AtgrPasizmaksa);
            k.lapa.Teksts("Serija", Teksts(q, "PZ_SERIJA"));
            r.konti(K(kr, "IEP_D"), K(kr, "IEP_K")).summa(r2(Sk(q, "IEPBEZPVNSUMMA"))).ievietot();
        }
    };
    return RakstitDokumentus(
        k, "O_ATGPAV",
        QStringLiteral("O_ATGPAV.ISN, O_ATGPAV.DATUMS, O_ATGPAV.DATUMS AS DAT_PAVADZ, "
                       "O_ATGPAV.NR_PAVADZ, O_ATGPAV.PZ_SERIJA, '' AS APM_LIDZ, O_ATGPAV.ISNODALA, "
                       "O_ATGPAV.FROM_WHAT, O_ATGPAV.BEZPVNSUMMA, O_ATGPAV.PVNSUMMA, "
                       "O_ATGPAV.IEPBEZPVNSUMMA, O_ATGPAV.PREC_DEB, O_ATGPAV.PREC_KRED, "
                       "O_ATGPAV.PRPVN_DEB, O_ATGPAV.PRPVN_KRED, ") +
            QLatin1String(KlientaKolonnas),
        DokumentaNo("O_ATGPAV"), a, dokuments);
}

// Writes the rows of transfers between departments. There is no client here, so it builds its own
// selection and FROM clause in place of DokumentuAtlase and DokumentaNo.
int QuivoParvietosana(SorveltKonteksts& k) {
    Atlase a;
    // The selection is by the sending and the receiving department; the client and agent
    // conditions have no column in this table.
    a.nos.add(k.atlase.nodalasNo).add(k.atlase.nodalasUz);
    a.kolonnas.add(QStringLiteral("ISNODALANO"), QStringLiteral("O_PARPAV.ISNODALANO"))
        .add(QStringLiteral("ISNODALAUZ"), QStringLiteral("O_PARPAV.ISNODALAUZ"));
    // Keeps the period parameters under the names that Atlase::bind sets, as both queries of this
    // step are bound through it.
    a.kur = QStringLiteral(" WHERE (O_PARPAV.QUIVO_EXPORT <> 'T' OR O_PARPAV.QUIVO_EXPORT IS NULL) "
                           "AND (O_PARPAV.NELEGALIZ <> 'T' OR O_PARPAV.NELEGALIZ IS NULL) "
                           "AND O_PARPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
            a.nos.andSql(a.kolonnas);
    // Deposit packaging by transfer. A transfer without any has no entry and reads as 0.
    QHash<int, double> depozits;
    {
        // a.kur already holds the WHERE, so the deposit condition can be added with AND and the
        // grouping follows it.
        db::Query d(k.c, QStringLiteral(
                             "SELECT L.ISPARVPAV, SUM(L.CENA * L.DAUDZUMS) FROM O_PARPRC L JOIN N_KLPREC ON "
                             "N_KLPREC.ISN = L.ISPRECE JOIN O_PARPAV ON O_PARPAV.ISN = L.ISPARVPAV") +
                             a.kur + QStringLiteral(" AND N_KLPREC.DEPOZITATARA = 'T' GROUP BY 1"));
        a.bind(d, k);
        for (d.open(); !d.eof(); d.next())
            depozits.insert(d.field(0).asInt(), d.field(1).asDouble());
    }
    const KontuTabula kontuTabula(k.c, QStringLiteral("O_PARVKONTI"));
    const auto dokuments = [&](const db::Query& q, int isn) {
        const QuivoKopejie kop(q, true);
        const double dep = r2(depozits.value(isn));
        // ISNODALA is the select's alias for the sending department, so its account row is the one
        // used.
        const KontuRinda& kr = kontuTabula.Rinda(q.field(u"ISNODALA").asInt());
        const QString nodKods = Teksts(q, "NODKODS");
        // sd and sk name the transfer's own pair in the query, pd and pk the columns of the
        // account row used when that pair is incomplete. The two sets of names can differ, as with
        // IEPPVN_D and IEP_PVN_D.
        const auto rinda = [&](QuivoVeids v, double summa, const char* sd, const char* sk, const char* pd,
                               const char* pk, bool likme0) {
            Ieraksts r(k.lapa, kop, &kr, v);
            if (IrPaaris(Teksts(q, sd), Teksts(q, sk)))
                r.konti(Teksts(q, sd), Teksts(q, sk));
            else
                r.konti(K(kr, pd), K(kr, pk));
            k.lapa.Teksts("NodKods", nodKods);
            r.summa(summa);
            if (likme0) r.likme(0);
            r.ievietot();
        };
        // The deposit is taken out of the purchase amount and gets its own row at the end: 50 with
        // a deposit of 8 gives rows of 42 and 8. The four amount rows are written even at 0.
        rinda(QuivoVeids::Parvietosana, r2(Sk(q, "IEPBEZPVNSUMMA") - dep), "IEP_D", "IEP_K", "IEP_D", "IEP_K",
              false);
        rinda(QuivoVeids::Parvietosana, r2(Sk(q, "IEPPVNSUMMA")), "IEPPVN_D", "IEPPVN_K", "IEP_PVN_D",
              "IEP_PVN_K", false);
        rinda(QuivoVeids::Parvietosana, r2(Sk(q, "BEZPVNSUMMA")), "PREC_DEB", "PREC_KRED", "PARD_D", "PARD_K",
              false);
        rinda(QuivoVeids::Parvietosana, r2(Sk(q, "PVNSUMMA")), "PRPVN_DEB", "PRPVN_KRED", "PARD_PVN_D",
              "PARD_PVN_K", false);
        // Written under the receiving kind, with the goods accounts of the transfer or the
        // department's deposit pair, and with the rate set to 0; the rows above set no rate.
        if (dep != 0)
            rinda(QuivoVeids::Sanemsana, dep, "PREC_DEB", "PREC_KRED", "DEPOZITATARA_D", "DEPOZITATARA_K",
                  true);
    };
    return RakstitDokumentus(
        k, "O_PARPAV",
        QStringLiteral("O_PARPAV.ISN, O_PARPAV.DATUMS, O_PARPAV.DATUMS AS DAT_PAVADZ, "
                       "O_PARPAV.NR_PAVADZ, O_PARPAV.PZ_SERIJA, N_DEPART.GNOS AS KLIENTS, "
                       "N_DEPART.KODS AS NODKODS, O_PARPAV.ISNODALANO AS ISNODALA, O_PARPAV.BEZPVNSUMMA, "
                       "O_PARPAV.PVNSUMMA, O_PARPAV.IEPBEZPVNSUMMA, O_PARPAV.IEPPVNSUMMA, O_PARPAV.IEP_D, "
                       "O_PARPAV.IEP_K, O_PARPAV.IEPPVN_D, O_PARPAV.IEPPVN_K, O_PARPAV.PREC_DEB, "
                       "O_PARPAV.PREC_KRED, O_PARPAV.PRPVN_DEB, O_PARPAV.PRPVN_KRED, '' AS APM_LIDZ, "
                       "' ' AS KONTS, ' ' AS KODS, ' ' AS REGNR, ' ' AS PVNKODS, ' ' AS ADRESE"),
        QStringLiteral(" FROM O_PARPAV JOIN N_DEPART ON N_DEPART.ISN = O_PARPAV.ISNODALANO"), a, dokuments);
}

// Writes one row for each client, in key order. It uses neither the period nor the selection and
// marks nothing, so a repeated run writes the clients again.
int QuivoKlienti(SorveltKonteksts& k) {
    // Fixed dates, a fixed number and an empty department code fill the document columns that
    // QuivoKopejie reads, so that clients can use the same row builder.
    db::Query q(
        k.c, QStringLiteral("SELECT N_KLIENT.GNOS AS KLIENTS, N_KLIENT.KONTS, N_KLIENT.IDKODS AS KODS, "
                            "N_KLIENT.REGNR, N_KLIENT.PVNKODS, N_KLIENT.ADRESE, N_BANKA.GNOS AS BANKA, "
                            "N_BANKA.KODS AS BANKKODS, CAST('01.01.2020' AS TIMESTAMP) AS DATUMS, "
                            "CAST('01.01.2020' AS TIMESTAMP) AS APM_LIDZ, CAST('01.01.2020' AS TIMESTAMP) AS "
                            "DAT_PAVADZ, 'N_KLIENT' AS NR_PAVADZ, '' AS NODKODS FROM N_KLIENT "
                            "LEFT JOIN N_BANKA ON N_BANKA.ISN = N_KLIENT.ISBANKA ORDER BY N_KLIENT.ISN"));
    int skaits = 0;
    for (q.open(); !q.eof(); q.next()) {
        const QuivoKopejie kop(q, false);
        // With no account row and the Klients kind, the three text columns come from the table of
        // defaults. No accounts or amount are set before the append.
        Ieraksts(k.lapa, kop, nullptr, QuivoVeids::Klients).ievietot();
        ++skaits;
        k.p.tick();
    }
    return skaits;
}
