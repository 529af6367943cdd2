// The Jumis export: Klienti.xml with the partners and Tilde.xml with the financial documents, written
#include "common/data/RakstitajuTiesibas.h"
// line by line as Jumis reads them, through the XML text writer (which escapes every value).
#include "exchange/gramatvediba/JumisEksports.h"

#include "common/helpers/Datumi.h"
#include "common/stock/Cenas.h"
#include "exchange/gramatvediba/EksportaMape.h"
#include "exchange/gramatvediba/SorveltKopejie.h"
#include "exchange/gramatvediba/SorveltSoli.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include "platform/xml/XmlTextWriter.h"

#include <QDir>
#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

using sorvelt::r2;

// Goes into the tjDocument element and the head of the request in both files, so one constant
// keeps the four places in step.
const QString kJumisVersija = QStringLiteral("TJ5.5.101");

// The general number form with the workstation's separator.
QString JumisVispariga(double v) {
    // Serves both rates and amounts, so a rate is not cut to two decimals on its way to the file.
    // Rounding to cents is left to the caller, who does it with r2 before the value gets here.
    return core::shortestText(core::shortestValue(v));
}

// The fixed form, where 12.5 keeps two decimals as 12.50. The issued step uses it for its document
// total, its 12, 5 and 0 % lines and the cost line, while the lines at 21 % go through
// JumisVispariga.
QString JumisDiviCipari(double v) {
    return core::formatFloat(u"0.00", v);
}

// The head of a request: <tjRequest Name=… Operation="Insert" Version=… Structure="Tree">.
void JumisPieprasijums(xml::XmlTextWriter& w, int atkape, const QString& nosaukums) {
    // Leaves the element open, since all partners or documents of the file are written inside it.
    // The caller closes tjRequest with the same indent, 8 for both files, before it closes
    // dataroot.
    w.open(atkape, QStringLiteral("tjRequest"),
           {{QStringLiteral("Name"), nosaukums},
            {QStringLiteral("Operation"), QStringLiteral("Insert")},
            {QStringLiteral("Version"), kJumisVersija},
            {QStringLiteral("Structure"), QStringLiteral("Tree")}});
}

// The threshold: the typed text as a number when the box is ticked, else 0 (also for a text that is
// no number): a document below 0 is never taken.
double JumisSlieksnis(const JumisDarbs& d) {
    // The result is bound as :SUMMA and compared with >=, so the bound itself is included and an
    // unticked box still takes documents of exactly 0. The parsed value is passed on without
    // clamping, so a negative number would lower the bound. The comparison is with the net total
    // for waybills, and with the payment plus its PARPALIKUM for payments.
    if (!d.summuFiltrs) return 0;
    return core::parseNumber(d.summa.trimmed()).value_or(0);
}

// ---- partners

int JumisPartneri(db::Connection& c, const JumisDarbs& d, xml::XmlTextWriter& w, ui::IProgress& p) {
    // a client counts as a company unless marked a private person: a missing flag must not drop the
    // partner of documents that go to the accounting
    db::Query q(c,
                QStringLiteral(
                    "SELECT DISTINCT K.REGNR, K.GNOS AS KLIENTS, K.KONTS, K.IDKODS AS KODS, K.PVNKODS, "
                    "K.ISBANKA, K.ADRESE FROM N_KLIENT K WHERE (K.ISN IN (SELECT H.ISKLIENT FROM O_PAVADZ H "
                    "WHERE H.DAT_SANEM BETWEEN :DAT_NO AND :DAT_LIDZ) OR K.ISN IN (SELECT H.ISKLIENT FROM "
                    "O_PAVOUT H WHERE H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ)) AND COALESCE(K.PERSONA, 'F') "
                    "<> 'T' ORDER BY 2, 1, 4"));
    // The period is the whole selection here: the departments, client groups, threshold and ticked
    // steps of the run do not narrow the partner list. Each name occurs twice in the statement and
    // is set once. DISTINCT folds client rows that agree in all seven columns into one partner.
    q.setParam(u"DAT_NO", d.no);
    q.setParam(u"DAT_LIDZ", d.lidz);
    // Prepared once and reopened for each client, so it has to be closed before the next key is
    // set.
    db::Query banka(c, QStringLiteral("SELECT KODS FROM N_BANKA WHERE ISN = :ISN"));
    // one address key for the run: the day's number counted from 30.12.1899, then "02"
    const QString adrese = QString::number(QDate(1899, 12, 30).daysTo(d.sodien)) + QStringLiteral("02");
    w.byteOrderMark();
    w.declaration();
    w.open(4, QStringLiteral("dataroot"));
    w.empty(4, QStringLiteral("tjDocument"), {{QStringLiteral("Version"), kJumisVersija}});
    JumisPieprasijums(w, 8, QStringLiteral("Partner"));
    int skaits = 0;
    for (q.open(); !q.eof(); q.next()) {
        // A client without a bank asks for key 0. When no bank row is found the code stays empty
        // and the AccountBankCode element is written all the same, so each partner has the same
        // set of elements.
        banka.setParam(u"ISN", q.field(u"ISBANKA").isNull() ? 0 : q.field(u"ISBANKA").asInt());
        banka.open();
        const QString bankasKods = banka.eof() ? QString() : banka.field(0).asString();
        banka.close();
        const QString pvn = q.field(u"PVNKODS").asString();
        w.open(12, QStringLiteral("Partner"));
        // Names, codes and address comments pass through TildeTeksts, so a client called A & B
        // reaches the file as A _ B. The registration number, VAT number and account are written
        // as they are stored.
        w.element(16, QStringLiteral("PartnerName"), TildeTeksts(q.field(u"KLIENTS").asString()));
        w.element(16, QStringLiteral("PartnerCode"), TildeTeksts(q.field(u"KODS").asString()));
        w.element(16, QStringLiteral("PartnerRegistrationNo"), q.field(u"REGNR").asString());
        w.open(16, QStringLiteral("PartnerVatNo"));
        // The country is the first two characters of the VAT number, and the number itself follows
        // whole, prefix included: LT100 gives LT and LT100. Without a number the country falls
        // back to LV and VatNo is empty.
        w.element(20, QStringLiteral("VatNoCountryCode"), pvn.isEmpty() ? QStringLiteral("LV") : pvn.left(2));
        w.element(20, QStringLiteral("VatNo"), pvn);
        w.close(16, QStringLiteral("PartnerVatNo"));
        w.open(16, QStringLiteral("PartnerBankAccount"));
        w.element(20, QStringLiteral("AccountBankCode"), bankasKods);
        w.element(20, QStringLiteral("AccountNo"), q.field(u"KONTS").asString());
        w.close(16, QStringLiteral("PartnerBankAccount"));
        w.open(16, QStringLiteral("PartnerAddress"));
        // Each partner of a run carries the same key. With d.sodien on 1 January 2024 the day
        // count is 45292, so the key is 4529202.
        w.element(20, QStringLiteral("AddressID"), adrese);
        w.element(20, QStringLiteral("AddressComments"), TildeTeksts(q.field(u"ADRESE").asString()));
        w.element(20, QStringLiteral("AddressCity"), QStringLiteral("-"));
        w.element(20, QStringLiteral("AddressRegion"), QStringLiteral("-"));
        w.element(20, QStringLiteral("AddressCountryCode"), QStringLiteral("LV"));
        w.element(20, QStringLiteral("AddressCountryName"), QStringLiteral("Latvija"));
        w.element(20, QStringLiteral("AddressPostalCode"), QStringLiteral("-"));
        w.close(16, QStringLiteral("PartnerAddress"));
        w.close(12, QStringLiteral("Partner"));
        ++skaits;
        p.tick();
    }
    // Closed in the reverse order of opening and with the indents used there, 8 for the request
    // and 4 for the root.
    w.close(8, QStringLiteral("tjRequest"));
    w.close(4, QStringLiteral("dataroot"));
    return skaits;
}

// ---- financial documents

// One posting line of a financial document.
void JumisRinda(xml::XmlTextWriter& w, int pazinojums, const QString& debets, const QString& kredits,
                const QString& valuta, const QString& kurss, int likme, const QString& summa,
                const QString& piezimes) {
    // The amount and rate come in as finished text, because the steps differ in the number form
    // they use and this function must not format them again. The payment, return and transfer
    // steps write their lines themselves, with a different set of elements.
    w.open(16, QStringLiteral("FinancialDocLine"));
    w.element(20, QStringLiteral("LineSupplementaryNoticeID"), QString::number(pazinojums));
    w.element(20, QStringLiteral("LineDebetAccountCode"), debets);
    w.element(20, QStringLiteral("LineCreditAccountCode"), kredits);
    w.element(20, QStringLiteral("LineCurrency"), valuta);
    w.element(20, QStringLiteral("LineCurrencyRate"), kurss);
    w.element(20, QStringLiteral("LineVatRate"), QString::number(likme));
    w.element(20, QStringLiteral("LineAmount"), summa);
    w.element(20, QStringLiteral("LineComments"), piezimes);
    w.close(16, QStringLiteral("FinancialDocLine"));
}

// Written as the last child of each financial document, after its posting lines. The code and name
// come from the run's settings, so they are the same for all documents of the file.
void JumisDimensija(xml::XmlTextWriter& w, const JumisDarbs& d) {
    w.open(16, QStringLiteral("FinancialDocDimension"));
    w.element(20, QStringLiteral("DocDimensionCode"), d.dimKods);
    w.element(20, QStringLiteral("DocDimensionName"), d.dimNos);
    w.close(16, QStringLiteral("FinancialDocDimension"));
}

// The locks asked for after export, one prepared update reused per waybill.
class JumisBloketajs {
public:
    // The table name is put into the statement text, since a table cannot be a parameter; pass a
    // fixed literal only. The key is bound on each call.
    JumisBloketajs(db::Connection& c, const char* tabula, bool ieslegts)
        : m_ieslegts(ieslegts),
          m_q(c, QStringLiteral("UPDATE %1 SET PZ_BLOK = 'T' WHERE ISN = :ISN").arg(QLatin1String(tabula))) {}
    void operator()(int isn) {
        // With the choice off the call does nothing, so the steps can call it for each waybill
        // without testing the setting themselves.
        if (!m_ieslegts) return;
        m_q.setParam(u"ISN", isn);
        m_q.exec();
    }

private:
    bool m_ieslegts;
    db::Query m_q;
};

// The conditions the receiving and issued steps share: the selection's departments, clients and client
// groups, the lock choice and the payment kind, all bound.
struct JumisNosacijumi {
    // The condition and its column list are kept beside the text made from them, because bind
    // needs the same condition again to fill the parameters that andSql put into the text.
    db::Condition nos;
    db::ColumnList kolonnas;
    QString sql;
    // Builds text only and binds nothing. The result starts with AND, so it has to follow an
    // existing WHERE, and t must be the table name as the statement spells it. The caller appends
    // sql to its query and then calls bind on the same object.
    JumisNosacijumi(const JumisDarbs& d, const QString& t) {
        DokumentaAtlase a = KlientaDokumentaAtlase(t, d.atlase);
        nos = std::move(a.nos);
        kolonnas = std::move(a.kolonnas);
        sql = nos.andSql(kolonnas);
        // 1 keeps the locked waybills and 2 the unlocked ones, where a PZ_BLOK that was never set
        // counts as unlocked. With any other value no condition is added and both sorts are taken.
        if (d.bloketas == 1) sql += QStringLiteral(" AND %1.PZ_BLOK = 'T'").arg(t);
        if (d.bloketas == 2) sql += QStringLiteral(" AND (%1.PZ_BLOK = 'F' OR %1.PZ_BLOK IS NULL)").arg(t);
        if (d.apmVeidsFiltrs) sql += QStringLiteral(" AND %1.ISAPMAKSVEIDS = :APMVEIDS").arg(t);
    }
    // Fills the parameters of the caller's own text too, so that text must contain :DAT_NO,
    // :DAT_LIDZ and :SUMMA. APMVEIDS is set under the same flag that added it in the constructor;
    // the two tests must change together, or the statement and its parameters no longer match.
    void bind(db::Query& q, const JumisDarbs& d) const {
        q.setParam(u"DAT_NO", d.no);
        q.setParam(u"DAT_LIDZ", d.lidz);
        q.setParam(u"SUMMA", JumisSlieksnis(d));
        if (d.apmVeidsFiltrs) q.setParam(u"APMVEIDS", d.apmVeids);
        nos.bind(q);
    }
};

// One rate's share of a waybill's lines.
struct JumisLikme {
    bool ir = false; // the waybill has lines at it
    // Whether these are rounded depends on who fills them: the receiving and issued steps store
    // cents, while JumisLikmes leaves the raw sums for the return step to round line by line.
    double baze = 0, pvn = 0;
};

// A document's own accounts count only as a complete pair. With a debit and a blank credit the
// steps drop both and use the posting map, so a line does not mix the two sources. Blanks are
// trimmed for the test only; the accounts are written as stored.
bool JumisAbi(const QString& d, const QString& k) {
    return !d.trimmed().isEmpty() && !k.trimmed().isEmpty();
}

// For each waybill the lines at 0, 12 and 5 % are summed, and what remains of the header totals is
// taken as the standard rate. The accounts are then chosen, one FinancialDoc is written, and the
// waybill is marked and, if asked, locked. Selection goes by DAT_PAVADZ, while DocDate and the
// order of the file use DAT_SANEM.
int JumisSanemsana(db::Connection& c, const JumisDarbs& d, xml::XmlTextWriter& w, ui::IProgress& p) {
    const JumisNosacijumi n(d, QStringLiteral("O_PAVADZ"));
    db::Query q(c,
                QStringLiteral(
                    "SELECT O_PAVADZ.ISN, O_PAVADZ.DAT_SANEM, O_PAVADZ.NR_PAVADZ, O_PAVADZ.PZ_SERIJA, "
                    "O_PAVADZ.APM_LIDZ, O_PAVADZ.ISNODALA, O_PAVADZ.BEZPVNSUMMA, O_PAVADZ.PVNSUMMA, "
                    "O_PAVADZ.TARA_IZM, O_PAVADZ.TARAS_18, O_PAVADZ.TRANSP_IZM, O_PAVADZ.TRANSP_18, "
                    "O_PAVADZ.PARDBEZPVNSUMMA, O_PAVADZ.PARDPVNSUMMA, O_PAVADZ.VALUTBEZPVNSUM, "
                    "O_PAVADZ.PREC_DEB, O_PAVADZ.PREC_KRED, O_PAVADZ.PRPVN_DEB, O_PAVADZ.PRPVN_KRED, "
                    "O_PAVADZ.ES_PAVADZIME, N_KLIENT.GNOS AS KLIENTS, N_KLIENT.REGNR, N_KLIENT.PVNKODS FROM "
                    "O_PAVADZ JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVADZ.ISKLIENT JOIN N_DEPART ON "
                    "N_DEPART.ISN = O_PAVADZ.ISNODALA WHERE O_PAVADZ.NELEGALIZ <> 'T' AND "
                    "(O_PAVADZ.QUIVO_EXPORT IS NULL OR O_PAVADZ.QUIVO_EXPORT IN (' ', 'F')) AND "
                    "O_PAVADZ.DAT_PAVADZ BETWEEN :DAT_NO AND :DAT_LIDZ AND O_PAVADZ.BEZPVNSUMMA >= :SUMMA") +
                    n.sql + QStringLiteral(" ORDER BY O_PAVADZ.DAT_SANEM, O_PAVADZ.ISN"));
    n.bind(q, d);
    // ATLAIDE is added to 100 %, so a stored -10 multiplies the line by 0.9, and a missing value
    // changes nothing. Grouping leaves one sum per stored rate.
    db::Query linijas(
        c, QStringLiteral("SELECT NODOKLIS, SUM(CENA * DAUDZUMS * (1 + COALESCE(ATLAIDE, 0) / 100)) "
                          "FROM O_PRECE WHERE ISPAVADZ = :ISN GROUP BY NODOKLIS"));
    // Asks only whether a line with a real exchange rate exists; the rate found is not read.
    // Missing, 0 and 1 all count as no rate.
    db::Query arKursu(
        c, QStringLiteral("SELECT FIRST 1 ISN FROM O_PRECE WHERE ISPAVADZ = :ISN AND VAL_KURSS IS NOT "
                          "NULL AND VAL_KURSS <> 0 AND VAL_KURSS <> 1"));
    db::Query valuta(c,
                     QStringLiteral("SELECT FIRST 1 VALUTA FROM O_PRECE WHERE ISPAVADZ = :ISN ORDER BY ISN"));
    // the firm's packaging and transport accounts, for a department without posting accounts
    QString isi[4];
    {
        // The columns are read by position into isi: 0 and 1 are the packaging debit and credit, 2
        // and 3 the transport pair. The lines below rely on this order. Without a firm row all
        // four stay empty.
        db::Query i(c,
                    QStringLiteral(
                        "SELECT FIRST 1 QUIVOTARA_D, QUIVOTARA_K, QUIVOTRANSP_D, QUIVOTRANSP_K FROM N_ISI"));
        i.open();
        for (int k = 0; k < 4 && !i.eof(); ++k)
            isi[k] = i.field(k).asString();
    }
    const KontuTabula konti(c, QStringLiteral("O_PAVADZKONTI"));
    // Takes each waybill as soon as its document is written and is finished with pabeigt after the
    // loop. A new exit from the loop must keep that pair.
    sorvelt::Atzime atzime(c, "O_PAVADZ");
    JumisBloketajs bloket(c, "O_PAVADZ", d.bloket);
    int skaits = 0;
    for (q.open(); !q.eof(); q.next()) {
        const int isn = q.field(u"ISN").asInt();
        const KontuRinda& kr = konti.Rinda(q.field(u"ISNODALA").asInt());
        // Says whether the department has a row of posting accounts. Without one, packaging and
        // transport fall back to the firm's accounts, and the foreign currency pair is not tried.
        const bool irRinda = kr.value(QStringLiteral("ISN")).toInt() > 0;
        const auto K = [&kr](const char* k) { return kr.value(QLatin1String(k)); };
        const auto F = [&q](const char* k) { return q.field(QString::fromLatin1(k)); };
        JumisLikme l0, l12, l5;
        linijas.setParam(u"ISN", isn);
        for (linijas.open(); !linijas.eof(); linijas.next()) {
            // The stored rate is a floating-point number and is rounded to a whole one before it
            // is compared. Lines at a rate other than 0, 12 or 5 are passed over on purpose: their
            // amount is not lost but stays in the remainder G.
            const int likme = int(std::lround(linijas.field(0).asDouble()));
            JumisLikme* l = likme == 0 ? &l0 : likme == 12 ? &l12 : likme == 5 ? &l5 : nullptr;
            if (!l) continue;
            l->ir = true;
            l->baze = r2(linijas.field(1).asDouble());
            // The tax is worked out from the unrounded sum and rounded once. A 12 % sum of 10.04
            // gives 1.2048, stored as 1.20.
            l->pvn = r2(linijas.field(1).asDouble() * likme / 100);
        }
        linijas.close();
        const bool es = F("ES_PAVADZIME").asString() == QLatin1String("T");
        const double bez = F("BEZPVNSUMMA").asDouble(), pvn = F("PVNSUMMA").asDouble();
        double summa = r2(bez + pvn);
        const QString precD = F("PREC_DEB").asString(), precK = F("PREC_KRED").asString();
        const QString pvnD = F("PRPVN_DEB").asString(), pvnK = F("PRPVN_KRED").asString();
        // The goods pair and the VAT pair are judged apart, so a waybill may bring its own goods
        // accounts and still take the VAT accounts from the posting map.
        const bool saviPrec = JumisAbi(precD, precK), saviPvn = JumisAbi(pvnD, pvnK);
        QString gD = saviPrec ? precD : K(es ? "SAN_ES_D" : "PRECE_18_D");
        QString gK = saviPrec ? precK : K(es ? "SAN_ES_K" : "PRECE_18_K");
        // the goods part of the net total, packaging and transport left out
        const double B = bez - F("TARA_IZM").asDouble() - F("TRANSP_IZM").asDouble();
        QString kods;
        double kurss = 0;
        const double valutas = F("VALUTBEZPVNSUM").asDouble();
        // A currency total that is filled and differs from the goods total points to a foreign
        // waybill, and a line with a real rate must confirm it before a rate is worked out. For a
        // net total of 100 and a currency total of 110 the rate is 0.91, and a header total of 121
        // becomes about 132.97.
        if (valutas != 0 && B != valutas) {
            arKursu.setParam(u"ISN", isn);
            arKursu.open();
            const bool irKurss = !arKursu.eof();
            arKursu.close();
            if (irKurss) {
                kurss = r2(bez / valutas);
                // a rate that rounds to nothing divides nothing: the amount stays in euro
                if (kurss != 0) summa /= kurss;
                valuta.setParam(u"ISN", isn);
                valuta.open();
                kods = valuta.eof() ? QString() : valuta.field(0).asString();
                valuta.close();
            }
            // Stands outside the rate test, so the currency pair applies even when no line holds a
            // rate. It replaces a pair typed on the waybill too, but only when the department's
            // row has both accounts.
            if (irRinda && !K("PRECEVAL_18_D").isEmpty() && !K("PRECEVAL_18_K").isEmpty()) {
                gD = K("PRECEVAL_18_D");
                gK = K("PRECEVAL_18_K");
            }
        }
        // Euro waybills reach this point with nothing set and get EUR and 1. The rate's text is
        // made after both defaults, and the header and the lines share it.
        if (kods.isEmpty()) kods = QStringLiteral("EUR");
        if (kurss == 0) kurss = 1;
        const QString kurssTeksts = JumisVispariga(kurss);
        // The standard-rate goods are what the other rates leave. With goods of 200, of which 20
        // are at 0 %, 50 at 12 % and 30 at 5 %, G is 100. For an EU waybill the 20 stay in and G
        // is 120, which is why the 0 % line further down is skipped for it.
        const double G = r2(es ? B - l12.baze - l5.baze : B - l0.baze - l12.baze - l5.baze);
        const double T =
            es ? r2((B - l12.baze - l5.baze) * d.defPvn / 100)
               : r2(pvn - F("TARAS_18").asDouble() - F("TRANSP_18").asDouble() - l12.pvn - l5.pvn);
        const double R = r2((B - l12.baze) * d.defPvn / 100);

        w.open(12, QStringLiteral("FinancialDoc"));
        w.element(16, QStringLiteral("DocDate"), DatumsTeksts(F("DAT_SANEM").asDate()));
        w.element(16, QStringLiteral("DocNo"), F("NR_PAVADZ").asString());
        w.element(16, QStringLiteral("DocPartnerName"), TildeTeksts(F("KLIENTS").asString()));
        w.element(16, QStringLiteral("DocPartnerRegistrationNo"), F("REGNR").asString());
        w.element(16, QStringLiteral("DocPartnerVatNo"), F("PVNKODS").asString());
        w.element(16, QStringLiteral("DocComents"), QStringLiteral("Zovade saņemšana"));
        w.element(16, QStringLiteral("DocGroupAbbreviation"), QStringLiteral("K"));
        w.element(16, QStringLiteral("DocNoSerial"), TildeTeksts(F("PZ_SERIJA").asString()));
        w.element(16, QStringLiteral("DocTypeName"), QStringLiteral("Iepirkšanas pavadzīmes kontējums"));
        w.element(16, QStringLiteral("DocCurrency"), kods);
        w.element(16, QStringLiteral("DocCurrencyRate"), kurssTeksts);
        w.element(16, QStringLiteral("DocAmount"), JumisVispariga(summa));
        w.element(16, QStringLiteral("DocDisbursementTerm"), DatumsTeksts(F("APM_LIDZ").asDate()));
        // Fixes the notice number, currency and rate, so a line written through it cannot disagree
        // with the header of its document.
        const auto rinda = [&](const QString& deb, const QString& kred, int likme, double v,
                               const QString& piez) {
            JumisRinda(w, 1, deb, kred, kods, kurssTeksts, likme, JumisVispariga(v), piez);
        };
        const QString k21 = QStringLiteral("Kontējums ar PVN likmi 21%");
        // a credit waybill keeps its lines: every amount that is not zero is posted, whatever its sign
        if (G != 0) rinda(gD, gK, 21, G, QString());
        // An EU waybill computes this VAT from its goods at the firm's rate; another takes the
        // header VAT less the parts posted elsewhere. With VAT of 33, packaging VAT of 2.10, 6 at
        // 12 % and 1.50 at 5 %, T is 23.40. Without its own pair a domestic waybill credits the
        // goods account PRECE_18_K, so goods and VAT meet on one credit.
        if (T != 0)
            rinda(saviPvn ? pvnD : K(es ? "SAN_ES_PVN_D" : "PRECE_18_PVN"),
                  saviPvn ? pvnK : K(es ? "SAN_ES_PVN_K" : "PRECE_18_K"), 21, T, k21);
        // A goods pair typed on the waybill serves all its rates here; only without one does each
        // rate take its own accounts from the posting map. The VAT lines follow the same rule with
        // the VAT pair.
        if (l5.baze != 0)
            rinda(saviPrec ? precD : K("PRECE_5_D"), saviPrec ? precK : K("PRECE_5_K"), 5, l5.baze,
                  QStringLiteral("Kontējums ar PVN likmi 5%"));
        if (l5.pvn != 0)
            rinda(saviPvn ? pvnD : K("PRECE_5_PVN"), saviPvn ? pvnK : K("PRECE_5_K"), 5, l5.pvn,
                  QStringLiteral("Kontējums ar PVN likmi 5%"));
        if (l12.baze != 0)
            rinda(saviPrec ? precD : K("PRECE_12_D"), saviPrec ? precK : K("PRECE_12_K"), 12, l12.baze,
                  QStringLiteral("Kontējums ar PVN likmi 12%"));
        if (l12.pvn != 0)
            rinda(saviPvn ? pvnD : K("PRECE_12_PVN"), saviPvn ? pvnK : K("PRECE_12_K"), 12, l12.pvn,
                  QStringLiteral("Kontējums ar PVN likmi 12%"));
        // Left out for an EU waybill, whose 0 % goods are already inside G and would otherwise be
        // posted twice.
        if (l0.baze != 0 && !es)
            rinda(saviPrec ? precD : K("PRECE_0_D"), saviPrec ? precK : K("PRECE_0_K"), 0, l0.baze,
                  QStringLiteral("Kontējums ar PVN likmi 0%"));
        // Net and VAT go into one line: packaging of 10 with VAT of 2.10 is posted as 12.10. That
        // is why T takes TARAS_18 off the header VAT first. Transport is handled the same way.
        if (F("TARA_IZM").asDouble() != 0)
            rinda(irRinda ? K("TARA_D") : isi[0], irRinda ? K("TARA_K") : isi[1], 21,
                  r2(F("TARA_IZM").asDouble() + F("TARAS_18").asDouble()),
                  QStringLiteral("Kontējums ar taras izmaksām"));
        if (F("TRANSP_IZM").asDouble() != 0)
            rinda(irRinda ? K("TRANSP_D") : isi[2], irRinda ? K("TRANSP_K") : isi[3], 21,
                  r2(F("TRANSP_IZM").asDouble() + F("TRANSP_18").asDouble()), k21);
        // Selling total less purchase total, both without VAT: 150 against 100 posts 50, and goods
        // priced below cost post a negative amount. Leaving either account empty in the settings
        // switches the line off without a message.
        if (const double u = r2(F("PARDBEZPVNSUMMA").asDouble() - bez);
            u != 0 && !d.uzcenD.isEmpty() && !d.uzcenK.isEmpty())
            rinda(d.uzcenD, d.uzcenK, 21, u, QStringLiteral("Kontējums ar uzņēmuma uzcenojumu"));
        // Depends on its own two accounts, so it can be posted without the markup line and the
        // other way round.
        if (const double pp = r2(F("PARDPVNSUMMA").asDouble());
            pp != 0 && !d.pardPvnD.isEmpty() && !d.pardPvnK.isEmpty())
            rinda(d.pardPvnD, d.pardPvnK, 21, pp, QStringLiteral("Kontējums ar PVN no pārdošanas summas"));
        // the EU reverse charge always in euro, its rate written as Jumis has it
        if (es)
            JumisRinda(w, 1, K("SAN_ES_REV_D"), K("SAN_ES_REV_K"), QStringLiteral("EUR"),
                       QStringLiteral("1.0"), 21, JumisVispariga(R),
                       QStringLiteral("ES reversais kontējums"));
        JumisDimensija(w, d);
        w.close(12, QStringLiteral("FinancialDoc"));
        // Marking and locking come after the document is complete. Both run inside the save scope
        // opened by EksportetUzJumis, so they are kept only when the whole run gets to its commit.
        atzime(isn);
        bloket(isn);
        ++skaits;
        p.tick();
    }
    atzime.pabeigt();
    return skaits;
}

// A payment kind's accounts: debit, credit, VAT debit, VAT credit of the receiving side, then the same of
// the issuing side.
using JumisApmKonti = std::array<QString, 8>;

// A payment gives one document for its amount and, where VAT has to be shown, a second one for the
// VAT. The returned count is of payments, not of documents in the file. Locking does not apply
// here: this step marks its rows but never calls JumisBloketajs.
int JumisApmaksas(db::Connection& c, const JumisDarbs& d, xml::XmlTextWriter& w, ui::IProgress& p) {
    // Built without JumisNosacijumi, since that adds a lock condition and binds for waybills.
    // Payments have their own agent condition, and the period, threshold and payment kind are set
    // by hand below.
    auto [nos, kolonnas] =
        KlientaDokumentaAtlase(QStringLiteral("O_APMAKS"), d.atlase, d.atlase.agentiApmaks);
    db::Query q(
        c,
        QStringLiteral(
            "SELECT O_APMAKS.ISN, O_APMAKS.APMAKS_DAT, N_KLIENT.GNOS AS KLIENTS, N_KLIENT.REGNR, "
            "N_KLIENT.PVNKODS, N_KLIENT.NAVAPGRNOD, O_APMAKS.APMAKS_SUM + COALESCE(O_APMAKS.PARPALIKUM, 0) "
            "AS KOPSUMMA, O_APMAKS.DEBETS, O_APMAKS.KREDITS, O_APMAKS.DEBETSPVN, O_APMAKS.KREDITSPVN, "
            "O_APMAKS.SANEM_IZR, COALESCE(O_APMAKS.ISAPMAKSVEIDS, 0) AS ISAPMAKSVEIDS, O_APMAKS.VALUTA, "
            "COALESCE(O_APMAKS.VAL_KURSS, 0) AS VAL_KURSS FROM O_APMAKS JOIN N_KLIENT ON N_KLIENT.ISN = "
            "O_APMAKS.ISKLIENT JOIN N_DEPART ON N_DEPART.ISN = O_APMAKS.ISNODALA WHERE "
            "(O_APMAKS.QUIVO_EXPORT IS NULL OR O_APMAKS.QUIVO_EXPORT <> 'T') AND O_APMAKS.NELEGALIZ <> 'T' "
            "AND O_APMAKS.APMAKS_DAT BETWEEN :DAT_NO AND :DAT_LIDZ AND O_APMAKS.APMAKS_SUM + "
            "COALESCE(O_APMAKS.PARPALIKUM, 0) >= :SUMMA") +
            nos.andSql(kolonnas) +
            (d.apmVeidsFiltrs ? QStringLiteral(" AND O_APMAKS.ISAPMAKSVEIDS = :APMVEIDS") : QString()) +
            QStringLiteral(" ORDER BY O_APMAKS.APMAKS_DAT, O_APMAKS.ISN"));
    q.setParam(u"DAT_NO", d.no);
    q.setParam(u"DAT_LIDZ", d.lidz);
    q.setParam(u"SUMMA", JumisSlieksnis(d));
    // Set only under the flag that put :APMVEIDS into the text above.
    if (d.apmVeidsFiltrs) q.setParam(u"APMVEIDS", d.apmVeids);
    nos.bind(q);
    db::Query saites(
        c, QStringLiteral("SELECT NR_PAVADZ FROM O_APMPAV WHERE ISAPMAKS = :ISAPMAKS ORDER BY ISN"));
    // every kind's accounts, read once
    QHash<int, JumisApmKonti> veidi;
    {
        // The column order is what gives the array its meaning: positions 0 to 3 are the receiving
        // accounts and 4 to 7 the issuing ones, each as debit, credit, VAT debit, VAT credit. The
        // key is column 0, hence the shift by one when the accounts are read.
        db::Query k(
            c, QStringLiteral("SELECT ISN, SANEMTS_D, SANEMTS_K, SANEMTSPVN_D, SANEMTSPVN_K, IZRAKSTITS_D, "
                              "IZRAKSTITS_K, IZRAKSTITSPVN_D, IZRAKSTITSPVN_K FROM O_APMKONTI"));
        for (k.open(); !k.eof(); k.next()) {
            JumisApmKonti a;
            for (int i = 0; i < 8; ++i)
                a[size_t(i)] = k.field(i + 1).asString();
            veidi.insert(k.field(0).asInt(), a);
        }
    }
    const QString isiRegNr =
        db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 ISIREGNR FROM N_ISI")).trimmed();
    // When the firm's registration number equals the one in the settings, payments get no VAT
    // document and none is split. Both sides are trimmed before they are compared.
    const bool arPvn = isiRegNr != d.bezPvnRegNr.trimmed();
    sorvelt::Atzime atzime(c, "O_APMAKS");
    int skaits = 0;
    for (q.open(); !q.eof(); q.next()) {
        const auto F = [&q](const char* k) { return q.field(QString::fromLatin1(k)); };
        const int isn = F("ISN").asInt();
        QString numurs;
        saites.setParam(u"ISAPMAKS", isn);
        // Each number is followed by a semicolon, the last one too, so waybills 12 and 15 give
        // 12;15; as the document number. A payment tied to no waybill has an empty number.
        for (saites.open(); !saites.eof(); saites.next())
            numurs += saites.field(0).asString() + QLatin1Char(';');
        saites.close();
        const int puse = F("SANEM_IZR").asInt(), veids = F("ISAPMAKSVEIDS").asInt();
        // the kind's own accounts, its VAT pair too, whatever the payment holds of its own
        const JumisApmKonti k = veidi.value(veids);
        // The start of the side's four accounts in the array: side 1 reads from 0, any other value
        // from 4. An unknown payment kind yields an array of empty accounts, so the lookups below
        // stay within bounds.
        const size_t no = puse == 1 ? 0 : 4;
        const QString deb = F("DEBETS").asString(), kred = F("KREDITS").asString();
        const bool savi = JumisAbi(deb, kred);
        // The payment's own pair comes first, then the pair of its kind. The VAT accounts are
        // chosen by the same rule but separately.
        const QString gD = savi ? deb : k[no], gK = savi ? kred : k[no + 1];
        const QString pD = F("DEBETSPVN").asString(), pK = F("KREDITSPVN").asString();
        const bool saviPvn = JumisAbi(pD, pK);
        const QString vD = saviPvn ? pD : k[no + 2], vK = saviPvn ? pK : k[no + 3];
        const double kopa = F("KOPSUMMA").asDouble();
        // Only a buyer's payment is split, and only when the firm posts VAT. Beyond that, either
        // the kind is 1 or 2 and the payment has its own debit account, or the kind has both VAT
        // accounts. A split decides two things together: the first document loses the VAT and the
        // second one is written.
        const bool dalit = puse == 2 && arPvn &&
                           (((veids == 1 || veids == 2) && !deb.trimmed().isEmpty()) ||
                            (!k[no + 2].isEmpty() && !k[no + 3].isEmpty()));
        // With a rate of 21, a payment of 121 that is split gives 100 here and 21 below. One that
        // is not split keeps 121, and the 21 is still worked out, since a supplier's payment may
        // need it.
        double summa = r2(dalit ? kopa / (1 + d.defPvn / 100) : kopa);
        double pvn = r2(kopa * d.defPvn / (100 + d.defPvn));
        QString valuta = QStringLiteral("EUR");
        double kurss = 1;
        // A rate of 0 or 1 means euro. Otherwise both amounts, already in cents, are divided by
        // the rate and are not rounded again, so they may carry more decimals. When the payment
        // names no currency, EUR stays in place while the rate is still applied.
        if (const double vk = F("VAL_KURSS").asDouble(); vk != 0 && vk != 1) {
            kurss = vk;
            if (!F("VALUTA").asString().isEmpty()) valuta = F("VALUTA").asString();
            summa /= kurss;
            pvn /= kurss;
        }
        const QString kurssTeksts = JumisVispariga(kurss);
        // Writes one whole document from header to dimension, with the currency and rate settled
        // above. The header appears even for an amount of 0; only the posting line is left out
        // then.
        const auto dokuments = [&](double v, const QString& debets, const QString& kredits) {
            w.open(12, QStringLiteral("FinancialDoc"));
            w.element(16, QStringLiteral("DocDate"), DatumsTeksts(F("APMAKS_DAT").asDate()));
            w.element(16, QStringLiteral("DocNo"), numurs);
            w.element(16, QStringLiteral("DocPartnerName"), TildeTeksts(F("KLIENTS").asString()));
            w.element(16, QStringLiteral("DocPartnerRegistrationNo"), F("REGNR").asString());
            w.element(16, QStringLiteral("DocPartnerVatNo"), F("PVNKODS").asString());
            w.element(16, QStringLiteral("DocComents"), QStringLiteral("Pavadzīmju apmaksa"));
            w.element(16, QStringLiteral("DocNoSerial"), QString());
            w.element(16, QStringLiteral("DocTypeName"), QStringLiteral("Pavadzīmju apmaksas kontējums"));
            w.element(16, QStringLiteral("DocCurrency"), valuta);
            w.element(16, QStringLiteral("DocCurrencyRate"), kurssTeksts);
            w.element(16, QStringLiteral("DocAmount"), JumisVispariga(v));
            // a refund keeps its posting: every amount that is not zero is posted, whatever its sign
            if (v != 0) {
                w.open(16, QStringLiteral("FinancialDocLine"));
                w.element(20, QStringLiteral("LineSupplementaryNoticeID"), QStringLiteral("1"));
                w.element(20, QStringLiteral("LineDebetAccountCode"), debets);
                w.element(20, QStringLiteral("LineCreditAccountCode"), kredits);
                w.element(20, QStringLiteral("LineCurrency"), valuta);
                w.element(20, QStringLiteral("LineCurrencyRate"), kurssTeksts);
                w.element(20, QStringLiteral("LineVatRate"), QStringLiteral("21"));
                w.element(20, QStringLiteral("LineAmount"), JumisVispariga(v));
                w.close(16, QStringLiteral("FinancialDocLine"));
            }
            JumisDimensija(w, d);
            w.close(12, QStringLiteral("FinancialDoc"));
        };
        dokuments(summa, gD, gK);
        // the VAT a payment holds: a supplier's unless the client is outside it, a buyer's when split
        if ((puse == 1 && arPvn && F("NAVAPGRNOD").asString() != QLatin1String("T")) || dalit)
            dokuments(pvn, vD, vK);
        // Marked once, after both documents, because the mark belongs to the payment.
        atzime(isn);
        ++skaits;
        p.tick();
    }
    atzime.pabeigt();
    return skaits;
}

// Works like the receiving step, but the line sums are loaded for the whole period beforehand, the
// exchange rate is looked up by currency and date, and VAT lines take their debit from the goods
// accounts. Each waybill becomes one FinancialDoc, then it is marked and, if asked, locked.
int JumisIzrakstisana(db::Connection& c, const JumisDarbs& d, xml::XmlTextWriter& w, ui::IProgress& p) {
    const JumisNosacijumi n(d, QStringLiteral("O_PAVOUT"));
    db::Query q(c,
                QStringLiteral(
                    "SELECT O_PAVOUT.ISN, O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.PZ_SERIJA, "
                    "O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.PVNSUMMA, O_PAVOUT.KOPSUMMA, O_PAVOUT.PREC_DEB, "
                    "O_PAVOUT.PREC_KRED, O_PAVOUT.PRPVN_KRED, O_PAVOUT.IEPBEZPVNSUMMA, O_PAVOUT.PAVADZ_VAL, "
                    "O_PAVOUT.APM_LIDZ, O_PAVOUT.ISNODALA, N_KLIENT.GNOS AS KLIENTS, N_KLIENT.REGNR, "
                    "N_KLIENT.PVNKODS FROM O_PAVOUT JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT JOIN "
                    "N_DEPART ON N_DEPART.ISN = O_PAVOUT.ISNODALA WHERE (O_PAVOUT.NELEGALIZ <> 'T' OR "
                    "O_PAVOUT.NELEGALIZ IS NULL) AND (O_PAVOUT.QUIVO_EXPORT IS NULL OR O_PAVOUT.QUIVO_EXPORT "
                    "IN (' ', 'F')) AND O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ AND "
                    "O_PAVOUT.BEZPVNSUMMA >= :SUMMA") +
                    n.sql + QStringLiteral(" ORDER BY O_PAVOUT.DATUMS, O_PAVOUT.ISN"));
    n.bind(q, d);
    // the lines' sums by rate of every waybill of the period, read in one pass rather than one
    // statement per waybill
    struct Sumas {
        double baze[3] = {0, 0, 0}; // the 0, 12 and 5 % bases
        bool ir[3] = {false, false, false};
    };
    // Keyed by the waybill. The statement that fills it is limited by the period and not by the
    // rest of the selection, so it may hold waybills the main query does not return; those entries
    // are never looked up.
    QHash<int, Sumas> sumas;
    {
        db::Query l(c,
                    QStringLiteral(
                        "SELECT L.ISPAVOUT, L.NODOKLIS, SUM(L.CENA * L.DAUDZUMS * (1 + "
                        "COALESCE(L.PIECENOJ, 0) / 100)) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = "
                        "L.ISPAVOUT WHERE H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ AND L.NODOKLIS IN (0, 12, "
                        "5) GROUP BY 1, 2"));
        l.setParam(u"DAT_NO", d.no);
        l.setParam(u"DAT_LIDZ", d.lidz);
        for (l.open(); !l.eof(); l.next()) {
            const int likme = int(std::lround(l.field(1).asDouble()));
            Sumas& a = sumas[l.field(0).asInt()];
            // The statement lets through only 0, 12 and 5, so whatever is neither 0 nor 12 is 5. A
            // further rate would need changes in the IN list, here, in the array sizes and in
            // likmes and merki below.
            const int k = likme == 0 ? 0 : likme == 12 ? 1 : 2;
            // Added rather than assigned, so groups that round to the same whole rate end up
            // together.
            a.baze[k] += l.field(2).asDouble();
            a.ir[k] = true;
        }
    }
    const KontuTabula konti(c, QStringLiteral("O_IZRKONTI"));
    sorvelt::Atzime atzime(c, "O_PAVOUT");
    JumisBloketajs bloket(c, "O_PAVOUT", d.bloket);
    int skaits = 0;
    for (q.open(); !q.eof(); q.next()) {
        const int isn = q.field(u"ISN").asInt();
        const KontuRinda& kr = konti.Rinda(q.field(u"ISNODALA").asInt());
        const auto K = [&kr](const char* k) { return kr.value(QLatin1String(k)); };
        // the lines at 0, 12 and 5 %, each base and VAT rounded to cents
        JumisLikme l0, l12, l5;
        // A waybill with lines only at other rates has no entry. Its three shares stay 0 and the
        // whole net amount falls to the standard rate.
        if (const auto i = sumas.constFind(isn); i != sumas.constEnd()) {
            const Sumas& a = *i;
            const int likmes[3] = {0, 12, 5};
            JumisLikme* merki[3] = {&l0, &l12, &l5};
            for (int k = 0; k < 3; ++k) {
                merki[k]->ir = a.ir[k];
                merki[k]->baze = r2(a.baze[k]);
                merki[k]->pvn = r2(a.baze[k] * likmes[k] / 100);
            }
        }
        const double pvnSumma = q.field(u"PVNSUMMA").asDouble();
        // a rounding residue of the VAT (a cent or so, of either sign) belongs to the rate the waybill
        // has lines at, the larger one first; a credit waybill's whole VAT is no residue
        if (std::fabs(pvnSumma - l12.pvn - l5.pvn) < 0.02 && (l12.ir || l5.ir)) {
            // With a header VAT of 6.01 and 6.00 worked out at 12 %, the 12 % share becomes 6.01
            // and nothing is left for 21 %. Without this step the cent would be posted as a 21 %
            // VAT line of its own. When both rates are present, the one with the larger VAT takes
            // the difference.
            if (l12.ir && (!l5.ir || l12.pvn > l5.pvn))
                l12.pvn = pvnSumma - l5.pvn;
            else
                l5.pvn = pvnSumma - l12.pvn;
        }
        // The standard-rate goods as a remainder, like G in the receiving step. It has to follow
        // the reading of the shares, and the VAT remainder has to follow the correction above.
        double b21 = q.field(u"BEZPVNSUMMA").asDouble() - l12.baze - l5.baze - l0.baze;
        const double v21 = r2(pvnSumma - l12.pvn - l5.pvn);
        // several rates sold: every line takes the posting map's accounts of its rate
        const int likmes = int(b21 > 0) + int(l0.baze > 0) + int(l12.baze > 0) + int(l5.baze > 0);
        QString valuta = q.field(u"PAVADZ_VAL").asString();
        double kurss = 1;
        if (valuta.isEmpty() || valuta == QLatin1String("EUR")) {
            valuta = QStringLiteral("EUR");
        } else {
            kurss = ValutasKurss(c, valuta, q.field(u"DATUMS").asDate());
            // The amount is rounded to cents in the currency first, and the rate is then worked
            // back from it so that amount times rate gives the euro value again. At 0.9, 100 euro
            // become 111.11 and the written rate is about 0.90001. An amount that converts to 0
            // keeps the looked-up rate, since it cannot be divided by.
            const double parrekinata = r2(b21 / kurss);
            if (parrekinata != 0) kurss = b21 / parrekinata;
            b21 = parrekinata;
        }
        if (kurss == 0) kurss = 1;
        const QString deb = q.field(u"PREC_DEB").asString(), kred = q.field(u"PREC_KRED").asString();
        // The waybill has a single pair of its own, which cannot tell several rates apart, so it
        // is used only when fewer than two rates have a positive base. A base of 0 or less does
        // not count as a rate sold.
        const bool savi = likmes < 2 && !deb.trimmed().isEmpty() && !kred.trimmed().isEmpty();
        // Returns debit, goods credit and VAT credit, all from the waybill or all from the posting
        // map. The 0 % rate has no VAT account and passes a null name, which gives an empty third
        // entry instead of a lookup.
        const auto trijnieks = [&](const char* d0, const char* k0, const char* p0) {
            return savi ? std::array<QString, 3>{deb, kred, q.field(u"PRPVN_KRED").asString()}
                        : std::array<QString, 3>{K(d0), K(k0), p0 ? K(p0) : QString()};
        };
        const QString kurssTeksts = JumisVispariga(kurss);

        w.open(12, QStringLiteral("FinancialDoc"));
        w.element(16, QStringLiteral("DocDate"), DatumsTeksts(q.field(u"DATUMS").asDate()));
        w.element(16, QStringLiteral("DocNo"), q.field(u"NR_PAVADZ").asString());
        w.element(16, QStringLiteral("DocPartnerName"), TildeTeksts(q.field(u"KLIENTS").asString()));
        w.element(16, QStringLiteral("DocPartnerRegistrationNo"), q.field(u"REGNR").asString());
        w.element(16, QStringLiteral("DocPartnerVatNo"), q.field(u"PVNKODS").asString());
        w.element(16, QStringLiteral("DocComents"), QStringLiteral("Zovade izrakstīšana"));
        w.element(16, QStringLiteral("DocGroupAbbreviation"), QStringLiteral("D"));
        w.element(16, QStringLiteral("DocNoSerial"), TildeTeksts(q.field(u"PZ_SERIJA").asString()));
        w.element(16, QStringLiteral("DocTypeName"), QStringLiteral("Pārdošanas pavadzīmes kontējums"));
        w.element(16, QStringLiteral("DocCurrency"), valuta);
        w.element(16, QStringLiteral("DocCurrencyRate"), kurssTeksts);
        w.element(16, QStringLiteral("DocAmount"), JumisDiviCipari(q.field(u"KOPSUMMA").asDouble()));
        w.element(16, QStringLiteral("DocDisbursementTerm"), DatumsTeksts(q.field(u"APM_LIDZ").asDate()));
        // a credit waybill keeps its lines: every amount that is not zero is posted, whatever its sign
        const auto t21 = trijnieks("PARD_18_D", "PARD_18_K", "PARD_18_PVN");
        // The remainder comes from subtracting floating-point numbers and may be a tiny fraction
        // instead of 0, so it is rounded before the test and not only when it is written.
        if (r2(b21) != 0)
            JumisRinda(w, 1, t21[0], t21[1], valuta, kurssTeksts, 21, JumisVispariga(r2(b21)),
                       QStringLiteral("Kontējums ar PVN likmi 21%"));
        if (v21 != 0)
            JumisRinda(w, 1, t21[0], t21[2], valuta, kurssTeksts, 21, JumisVispariga(v21),
                       QStringLiteral("PVN kontējums ar likmi 21%"));
        // The VAT line sits inside the test of the base, so a rate without goods posts neither.
        // Both lines share the debit; the goods credit t[1], the VAT t[2].
        if (l12.baze != 0) {
            const auto t = trijnieks("PARD_12_D", "PARD_12_K", "PARD_12_PVN");
            JumisRinda(w, 1, t[0], t[1], valuta, kurssTeksts, 12, JumisDiviCipari(l12.baze),
                       QStringLiteral("Kontējums ar PVN likmi 12%"));
            if (r2(l12.pvn) != 0)
                JumisRinda(w, 1, t[0], t[2], valuta, QStringLiteral("1"), 12, JumisDiviCipari(r2(l12.pvn)),
                           QStringLiteral("PVN kontējums ar likmi 12%"));
        }
        if (l5.baze != 0) {
            const auto t = trijnieks("PARD_5_D", "PARD_5_K", "PARD_5_PVN");
            JumisRinda(w, 1, t[0], t[1], valuta, kurssTeksts, 5, JumisDiviCipari(l5.baze),
                       QStringLiteral("Kontējums ar PVN likmi 5%"));
            if (r2(l5.pvn) != 0)
                JumisRinda(w, 1, t[0], t[2], valuta, QStringLiteral("1"), 5, JumisDiviCipari(r2(l5.pvn)),
                           QStringLiteral("PVN Kontējums ar likmi 5%"));
        }
        if (l0.baze != 0) {
            const auto t = trijnieks("PARD_0_D", "PARD_0_K", nullptr);
            JumisRinda(w, 1, t[0], t[1], valuta, kurssTeksts, 0, JumisDiviCipari(l0.baze),
                       QStringLiteral("Kontējums ar PVN likmi 0%"));
        }
        // The cost of the goods is posted on the department's accounts whatever pair the waybill
        // has, always in euro, with notice number 0 and VAT rate 0 to set it apart from the sales
        // lines.
        if (const double iep = r2(q.field(u"IEPBEZPVNSUMMA").asDouble()); iep != 0)
            JumisRinda(w, 0, K("IEP_D"), K("IEP_K"), QStringLiteral("EUR"), QStringLiteral("1"), 0,
                       JumisDiviCipari(iep), QStringLiteral("Pašizmaksas kontējums"));
        JumisDimensija(w, d);
        w.close(12, QStringLiteral("FinancialDoc"));
        atzime(isn);
        bloket(isn);
        ++skaits;
        p.tick();
    }
    atzime.pabeigt();
    return skaits;
}

// The goods and VAT of a waybill's lines at 0, 12 and 5 %, unrounded, from a statement that groups the
// lines of one waybill (`ISN`) by rate.
void JumisLikmes(db::Query& q, int isn, JumisLikme& l0, JumisLikme& l12, JumisLikme& l5) {
    // Sets only the rates it finds and does not clear the others, so the caller must pass fresh
    // shares for each return; otherwise figures of the previous one would remain. The query is
    // closed at the end so that it can be opened with the next key.
    q.setParam(u"ISN", isn);
    for (q.open(); !q.eof(); q.next()) {
        const int likme = int(std::lround(q.field(0).asDouble()));
        JumisLikme* l = likme == 0 ? &l0 : likme == 12 ? &l12 : likme == 5 ? &l5 : nullptr;
        if (!l) continue;
        l->ir = true;
        l->baze = q.field(1).asDouble();
        l->pvn = q.field(1).asDouble() * likme / 100;
    }
    q.close();
}

// Handles returns in both directions, telling them apart by FROM_WHAT. It follows the waybill
// steps, except that a foreign return switches all its rate lines to the currency accounts. The
// payment kind and lock choices of the run play no part here.
int JumisAtgriesana(db::Connection& c, const JumisDarbs& d, xml::XmlTextWriter& w, ui::IProgress& p) {
    auto [nos, kolonnas] = KlientaDokumentaAtlase(QStringLiteral("O_ATGPAV"), d.atlase, d.atlase.agentiAtgr);
    db::Query q(c,
                QStringLiteral(
                    "SELECT O_ATGPAV.ISN, O_ATGPAV.DATUMS, O_ATGPAV.NR_PAVADZ, O_ATGPAV.PZ_SERIJA, "
                    "O_ATGPAV.BEZPVNSUMMA, O_ATGPAV.PVNSUMMA, O_ATGPAV.KOPSUMMA, O_ATGPAV.PREC_DEB, "
                    "O_ATGPAV.PREC_KRED, O_ATGPAV.PRPVN_DEB, O_ATGPAV.PRPVN_KRED, O_ATGPAV.IEPBEZPVNSUMMA, "
                    "O_ATGPAV.FROM_WHAT, O_ATGPAV.ISNODALA, N_KLIENT.GNOS AS KLIENTS, N_KLIENT.REGNR, "
                    "N_KLIENT.PVNKODS FROM O_ATGPAV JOIN N_KLIENT ON N_KLIENT.ISN = O_ATGPAV.ISKLIENT JOIN "
                    "N_DEPART ON N_DEPART.ISN = O_ATGPAV.ISNODALA WHERE (O_ATGPAV.QUIVO_EXPORT IS NULL OR "
                    "O_ATGPAV.QUIVO_EXPORT <> 'T') AND O_ATGPAV.NELEGALIZ <> 'T' AND O_ATGPAV.DATUMS BETWEEN "
                    ":DAT_NO AND :DAT_LIDZ AND O_ATGPAV.BEZPVNSUMMA >= :SUMMA") +
                    nos.andSql(kolonnas) + QStringLiteral(" ORDER BY O_ATGPAV.DATUMS, O_ATGPAV.ISN"));
    q.setParam(u"DAT_NO", d.no);
    q.setParam(u"DAT_LIDZ", d.lidz);
    q.setParam(u"SUMMA", JumisSlieksnis(d));
    nos.bind(q);
    db::Query linijas(
        c, QStringLiteral("SELECT NODOKLIS, SUM(CENA * DAUDZUMS * (1 + COALESCE(PIECENOJ, 0) / 100)) "
                          "FROM O_ATGPRC WHERE ISATGPAV = :ISN GROUP BY NODOKLIS"));
    const KontuTabula konti(c, QStringLiteral("O_ATGRKONTI"));
    sorvelt::Atzime atzime(c, "O_ATGPAV");
    // the VAT rate of the standard-rate VAT line: the whole part of the firm's rate
    const QString defLikme = QString::number(qint64(std::trunc(d.defPvn)));
    int skaits = 0;
    for (q.open(); !q.eof(); q.next()) {
        const auto F = [&q](const char* k) { return q.field(QString::fromLatin1(k)); };
        const int isn = F("ISN").asInt();
        const KontuRinda& kr = konti.Rinda(F("ISNODALA").asInt());
        const bool piegadatajam = F("FROM_WHAT").asInt() == 1;
        // a column of the return's family: PIEG_… for a return to a supplier, else IZR_…
        const auto G = [&](const char* beigas) {
            // The name is put together from the direction and an ending: 18_D reads PIEG_18_D for
            // a supplier return and IZR_18_D for any other. A new ending needs a column in both
            // families.
            return kr.value((piegadatajam ? QStringLiteral("PIEG_") : QStringLiteral("IZR_")) +
                            QLatin1String(beigas));
        };
        const auto K = [&kr](const char* k) { return kr.value(QLatin1String(k)); };
        JumisLikme l0, l12, l5;
        JumisLikmes(linijas, isn, l0, l12, l5);
        // The shares are unrounded here, so the remainder is rounded once, after all three are
        // taken off: 100 less 20, 30 and 10 gives 40.
        const double a21 = r2(F("BEZPVNSUMMA").asDouble() - l0.baze - l12.baze - l5.baze);
        QString valuta;
        // The call also fills valuta, so it must come before the EUR default. The rate gets its
        // default before arzemju is worked out, or a return without a rate would be treated as
        // foreign.
        double kurss = AtgriesanasValutasKurss(c, isn, valuta);
        if (valuta.isEmpty()) valuta = QStringLiteral("EUR");
        if (kurss == 0) kurss = 1;
        const bool arzemju = kurss != 1;
        const QString kurssTeksts = JumisVispariga(kurss);

        w.open(12, QStringLiteral("FinancialDoc"));
        w.element(16, QStringLiteral("DocDate"), DatumsTeksts(F("DATUMS").asDate()));
        w.element(16, QStringLiteral("DocNo"), F("NR_PAVADZ").asString());
        w.element(16, QStringLiteral("DocPartnerName"), TildeTeksts(F("KLIENTS").asString()));
        w.element(16, QStringLiteral("DocPartnerRegistrationNo"), F("REGNR").asString());
        w.element(16, QStringLiteral("DocPartnerVatNo"), F("PVNKODS").asString());
        w.element(16, QStringLiteral("DocComents"), QStringLiteral("Zovade atgriešana"));
        w.element(16, QStringLiteral("DocNoSerial"), TildeTeksts(F("PZ_SERIJA").asString()));
        w.element(16, QStringLiteral("DocTypeName"), QStringLiteral("Preču pavadzīme-rēķins (atgr.)"));
        w.element(16, QStringLiteral("DocCurrency"), valuta);
        w.element(16, QStringLiteral("DocCurrencyRate"), kurssTeksts);
        w.element(16, QStringLiteral("DocAmount"), JumisVispariga(F("KOPSUMMA").asDouble()));
        // one posting line: the amount in cents, in the return's currency on its foreign pair
        const auto rinda = [&](double summa, const QString& deb, const QString& kred, const QString& valDeb,
                               const QString& valKred, const QString& likme) {
            // Rounded first, then tested, then converted: a remainder of 0.004 from the
            // subtractions counts as 0 and gives no line. After the division the amount may have
            // more than two decimals.
            double v = r2(summa);
            if (v == 0) return;
            if (arzemju) v /= kurss;
            w.open(16, QStringLiteral("FinancialDocLine"));
            w.element(20, QStringLiteral("LineSupplementaryNoticeID"), QStringLiteral("1"));
            w.element(20, QStringLiteral("LineDebetAccountCode"), arzemju ? valDeb : deb);
            w.element(20, QStringLiteral("LineCreditAccountCode"), arzemju ? valKred : kred);
            w.element(20, QStringLiteral("LineCurrency"), valuta);
            w.element(20, QStringLiteral("LineCurrencyRate"), kurssTeksts);
            w.element(20, QStringLiteral("LineVatRate"), likme);
            w.element(20, QStringLiteral("LineAmount"), JumisVispariga(v));
            w.close(16, QStringLiteral("FinancialDocLine"));
        };
        const QString precD = F("PREC_DEB").asString(), precK = F("PREC_KRED").asString();
        const QString pvnD = F("PRPVN_DEB").asString(), pvnK = F("PRPVN_KRED").asString();
        const bool saviPrec = JumisAbi(precD, precK), saviPvn = JumisAbi(pvnD, pvnK);
        // a credit return keeps its lines: every amount that is not zero is posted, whatever its sign
        rinda(a21, saviPrec ? precD : G("18_D"), saviPrec ? precK : G("18_K"), K("PIEGVAL_21_D"),
              K("PIEGVAL_21_K"), QStringLiteral("21"));
        // In euro, 12 and 5 % have accounts of their own; in a foreign currency both use the
        // PIEGVAL_5 columns. The return's own accounts are used only for the standard rate and its
        // VAT, not for these lines.
        rinda(l12.baze, G("12_D"), G("12_K"), K("PIEGVAL_5_D"), K("PIEGVAL_5_K"), QStringLiteral("12"));
        rinda(l5.baze, G("5_D"), G("5_K"), K("PIEGVAL_5_D"), K("PIEGVAL_5_K"), QStringLiteral("5"));
        rinda(l0.baze, G("0_D"), G("0_K"), K("PIEGVAL_0_D"), K("PIEGVAL_0_K"), QStringLiteral("0"));
        // The header VAT less the two reduced shares, posted at the firm's rate: 27 with 6 at 12 %
        // leaves 21. Because it is a remainder, rounding differences of the header end up in this
        // line.
        rinda(F("PVNSUMMA").asDouble() - l12.pvn - l5.pvn, saviPvn ? pvnD : G("18_PVN_D"),
              saviPvn ? pvnK : G("18_PVN_K"), K("PIEGVAL_21_PVN_D"), K("PIEGVAL_21_PVN_K"), defLikme);
        rinda(l12.pvn, G("12_PVN_D"), G("12_PVN_K"), K("PIEGVAL_5_PVN_D"), K("PIEGVAL_5_PVN_K"),
              QStringLiteral("12"));
        rinda(l5.pvn, G("5_PVN_D"), G("5_PVN_K"), K("PIEGVAL_5_PVN_D"), K("PIEGVAL_5_PVN_K"),
              QStringLiteral("5"));
        // the cost of goods taken back from a buyer, in euro on its own pair
        if (const double iep = r2(F("IEPBEZPVNSUMMA").asDouble()); F("FROM_WHAT").asInt() == 2 && iep > 0) {
            w.open(16, QStringLiteral("FinancialDocLine"));
            w.element(20, QStringLiteral("LineDebetAccountCode"), K("IEP_D"));
            w.element(20, QStringLiteral("LineCreditAccountCode"), K("IEP_K"));
            w.element(20, QStringLiteral("LineCurrency"), valuta);
            w.element(20, QStringLiteral("LineCurrencyRate"), kurssTeksts);
            w.element(20, QStringLiteral("LineVatRate"), QStringLiteral("21"));
            w.element(20, QStringLiteral("LineAmount"), JumisVispariga(iep));
            w.close(16, QStringLiteral("FinancialDocLine"));
        }
        JumisDimensija(w, d);
        w.close(12, QStringLiteral("FinancialDoc"));
        atzime(isn);
        ++skaits;
        p.tick();
    }
    atzime.pabeigt();
    return skaits;
}

// The partner here is the department that receives the goods, with its name and NODOKLA_NR. A
// transfer gives one document for the cost and, unless the settings leave out selling prices, two
// more for the sale and its VAT; the returned count is of transfers.
int JumisParvietosana(db::Connection& c, const JumisDarbs& d, xml::XmlTextWriter& w, ui::IProgress& p) {
    db::Condition nos;
    db::ColumnList kolonnas;
    nos.add(d.atlase.nodalasUz);
    // The condition knows its column by the short name, and this maps it to the qualified column
    // of the statement. Only the receiving department narrows the transfers; client and agent
    // choices are not applied.
    kolonnas.add(QStringLiteral("ISNODALAUZ"), QStringLiteral("O_PARPAV.ISNODALAUZ"));
    db::Query q(c,
                QStringLiteral(
                    "SELECT O_PARPAV.ISN, O_PARPAV.DATUMS, O_PARPAV.NR_PAVADZ, O_PARPAV.PZ_SERIJA, "
                    "O_PARPAV.ISNODALAUZ AS ISNODALA, O_PARPAV.BEZPVNSUMMA, O_PARPAV.PVNSUMMA, "
                    "O_PARPAV.IEPBEZPVNSUMMA, O_PARPAV.IEP_D, O_PARPAV.IEP_K, O_PARPAV.PREC_DEB, "
                    "O_PARPAV.PREC_KRED, O_PARPAV.PRPVN_DEB, O_PARPAV.PRPVN_KRED, N_DEPART.GNOS AS KLIENTS, "
                    "N_DEPART.NODOKLA_NR FROM O_PARPAV JOIN N_DEPART ON N_DEPART.ISN = O_PARPAV.ISNODALAUZ "
                    "WHERE (O_PARPAV.QUIVO_EXPORT IS NULL OR O_PARPAV.QUIVO_EXPORT <> 'T') AND "
                    "O_PARPAV.NELEGALIZ <> 'T' AND O_PARPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ AND "
                    "O_PARPAV.BEZPVNSUMMA >= :SUMMA") +
                    nos.andSql(kolonnas) + QStringLiteral(" ORDER BY O_PARPAV.DATUMS, O_PARPAV.ISN"));
    q.setParam(u"DAT_NO", d.no);
    q.setParam(u"DAT_LIDZ", d.lidz);
    q.setParam(u"SUMMA", JumisSlieksnis(d));
    nos.bind(q);
    const KontuTabula konti(c, QStringLiteral("O_PARVKONTI"));
    sorvelt::Atzime atzime(c, "O_PARPAV");
    int skaits = 0;
    for (q.open(); !q.eof(); q.next()) {
        const auto F = [&q](const char* k) { return q.field(QString::fromLatin1(k)).asString(); };
        const int isn = q.field(u"ISN").asInt();
        // ISNODALA is the statement's alias for the receiving department, so the posting accounts
        // are that department's.
        const KontuRinda& kr = konti.Rinda(q.field(u"ISNODALA").asInt());
        // Writes one whole document in euro for one amount. The first two names are columns of the
        // transfer, the last two columns of the department's account row; mixing them up would
        // look in the wrong place. An amount of 0 still gives a document, only without a posting
        // line.
        const auto ieraksts = [&](double summa, const char* savsD, const char* savsK, const char* rindasD,
                                  const char* rindasK) {
            const double v = r2(summa);
            const bool savi = JumisAbi(F(savsD), F(savsK));
            w.open(12, QStringLiteral("FinancialDoc"));
            w.element(16, QStringLiteral("DocDate"), DatumsTeksts(q.field(u"DATUMS").asDate()));
            w.element(16, QStringLiteral("DocNo"), F("NR_PAVADZ"));
            w.element(16, QStringLiteral("DocPartnerName"), TildeTeksts(F("KLIENTS")));
            w.element(16, QStringLiteral("DocComents"), QStringLiteral("Zovade pārvietošana"));
            w.element(16, QStringLiteral("DocNoSerial"), TildeTeksts(F("PZ_SERIJA")));
            w.element(16, QStringLiteral("DocTypeName"), QStringLiteral("Pārvietošanas pavadzīme"));
            w.element(16, QStringLiteral("DocPartnerVatNo"), F("NODOKLA_NR"));
            w.element(16, QStringLiteral("DocCurrency"), QStringLiteral("EUR"));
            w.element(16, QStringLiteral("DocCurrencyRate"), QStringLiteral("1"));
            w.element(16, QStringLiteral("DocAmount"), JumisVispariga(v));
            // a correction keeps its posting: every amount that is not zero is posted, whatever its sign
            if (v != 0) {
                w.open(16, QStringLiteral("FinancialDocLine"));
                w.element(20, QStringLiteral("LineSupplementaryNoticeID"), QStringLiteral("1"));
                w.element(20, QStringLiteral("LineDebetAccountCode"),
                          savi ? F(savsD) : kr.value(QLatin1String(rindasD)));
                w.element(20, QStringLiteral("LineCreditAccountCode"),
                          savi ? F(savsK) : kr.value(QLatin1String(rindasK)));
                w.element(20, QStringLiteral("LineCurrency"), QStringLiteral("EUR"));
                w.element(20, QStringLiteral("LineCurrencyRate"), QStringLiteral("1"));
                w.element(20, QStringLiteral("LineVatRate"), QStringLiteral("21"));
                w.element(20, QStringLiteral("LineAmount"), JumisVispariga(v));
                w.close(16, QStringLiteral("FinancialDocLine"));
            }
            JumisDimensija(w, d);
            w.close(12, QStringLiteral("FinancialDoc"));
        };
        // The cost accounts have the same column names in the transfer and in the account table,
        // so each name is given twice.
        ieraksts(q.field(u"IEPBEZPVNSUMMA").asDouble(), "IEP_D", "IEP_K", "IEP_D", "IEP_K");
        // Leaves out both selling documents together, so a sale is never written without the
        // document for its VAT.
        if (!d.parvBezPardC) {
            ieraksts(q.field(u"BEZPVNSUMMA").asDouble(), "PREC_DEB", "PREC_KRED", "PARD_D", "PARD_K");
            ieraksts(q.field(u"PVNSUMMA").asDouble(), "PRPVN_DEB", "PRPVN_KRED", "PARD_PVN_D", "PARD_PVN_K");
        }
        atzime(isn);
        ++skaits;
        p.tick();
    }
    atzime.pabeigt();
    return skaits;
}

} // namespace

QString TildeTeksts(const QString& teksts) {
    // plain ASCII is in the code page as it stands: no conversion for most codes and numbers
    const bool ascii =
        std::all_of(teksts.cbegin(), teksts.cend(), [](QChar ch) { return ch.unicode() < 0x80; });
    // Text with other letters is passed through the code page first, and the ampersand is replaced
    // afterwards in either case. The XML writer would escape an ampersand, so the underscore is
    // not needed for valid XML; it changes the text itself, A&B becoming A_B.
    QString t = ascii ? teksts : core::through1257(teksts);
    return t.replace(QLatin1Char('&'), QLatin1Char('_'));
}

// Runs the export from start to end: checks first, then the partner file, then the ticked steps
// into the shared document file, and the commits last. The steps mark rows in the database as they
// go, so any failure on the way must leave before save.commit.
JumisRezultats EksportetUzJumis(db::Connection& c, const Lietotajs& l, const JumisDarbs& d,
                                ui::IProgress& p) {
    // The rights are checked before the folder, the files and the database are touched. Jumis is
    // covered by the Horizon kind of writer right, so changing that right affects both exports.
    PrasitTiesibas(l, RakstitajaVeids::Horizon, Darbiba::Labot);
    // the folder the tab's text names takes both files
    const QString mape = EksportaMape(d.cels);
    // Only the three steps that filter by payment kind need one chosen. A run with just returns or
    // transfers passes even when the box is ticked and no kind is picked.
    if (d.apmVeidsFiltrs && d.apmVeids <= 0 && (d.sanemsana || d.apmaksas || d.izrakstisana))
        throw core::Error(QStringLiteral("Nav izvēlēts apmaksas veids, pēc kura atlasīt !!!"));
    JumisRezultats r;
    r.klienti = QDir(mape).filePath(QStringLiteral("Klienti.xml"));
    r.tilde = QDir(mape).filePath(QStringLiteral("Tilde.xml"));

    // Opened before the first step, so that all marks and locks of the run belong to one scope.
    db::SaveScope save(c);
    xml::XmlTextWriter klienti(r.klienti, xml::Encoding::Utf8);
    p.line(QStringLiteral("Klienti"));
    p.setRange(0);
    // The partner file is written on every run, whichever document steps are ticked.
    r.partneri = JumisPartneri(c, d, klienti, p);

    xml::XmlTextWriter tilde(r.tilde, xml::Encoding::Utf8);
    tilde.byteOrderMark();
    tilde.declaration();
    tilde.open(0, QStringLiteral("dataroot"));
    tilde.empty(4, QStringLiteral("tjDocument"), {{QStringLiteral("Version"), kJumisVersija}});
    // One request is opened for the file and all ticked steps add their documents to it. The steps
    // therefore write neither a root nor a request of their own.
    JumisPieprasijums(tilde, 8, QStringLiteral("FinancialDoc"));
    // Ties each checkbox to the label shown and the function that does the work. The order of the
    // rows is the order of the documents in the file. A new step needs the same signature and one
    // row here.
    const struct {
        bool atzimets;
        const char* nosaukums;
        int (*solis)(db::Connection&, const JumisDarbs&, xml::XmlTextWriter&, ui::IProgress&);
    } soli[] = {{d.sanemsana, "Saņemšanas pavadzīmes", JumisSanemsana},
                {d.apmaksas, "Pavadzīmju apmaksas", JumisApmaksas},
                {d.izrakstisana, "Izrakstītās pavadzīmes", JumisIzrakstisana},
                {d.atgriesana, "Atgrieztās pavadzīmes", JumisAtgriesana},
                {d.parvietosana, "Pārvietošanas pavadzīmes", JumisParvietosana}};
    for (const auto& s : soli) {
        if (!s.atzimets) continue;
        p.line(QString::fromUtf8(s.nosaukums));
        p.setRange(0);
        // Adds up what the steps return, which is source records. A payment or transfer that gave
        // several FinancialDoc elements counts as one.
        r.dokumenti += s.solis(c, d, tilde, p);
    }
    tilde.close(8, QStringLiteral("tjRequest"));
    tilde.close(0, QStringLiteral("dataroot"));
    // Placed before the first commit, so a stop raised here leaves both files and the marks
    // uncommitted.
    p.check();
    // both files whole before the marks are kept
    klienti.commit();
    tilde.commit();
    // Must stay last. If either file fails to commit, this line is not reached, the marks are not
    // confirmed and the documents remain available for the next run. In the other order they could
    // be marked as exported without a file that holds them.
    save.commit();
    return r;
}
