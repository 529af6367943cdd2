/*
 * Measures each order line's price against the price the rules give, prints the lines that stray
 * and totals the whole list. The constructor lays out the table and hangs the calculation on
 * ReportSQL; QuickRep1BeforePrint reads the data in stages. It opens the list with m_lasaRindas
 * set, so no line is calculated yet, loads the price rows for the whole list into m_avots,
 * attaches that to m_info and then has the lines calculated. Last it reads the names of the lines
 * that will print. Each stage needs the result of the one before, so their order is fixed.
 */
#include "documents/pasutijumi/druka/PrPasutNobideNoDefCenamForm.h"

#include "common/aprekini/KlprecCenuAvots.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/output/DrukasSesija.h"
#include "documents/pasutijumi/PasutijumiDati.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"

#include <QScopeGuard>

#include <cmath>

namespace {

// the department (only the list's conditions name it) is joined to the order, not to each of its lines
const QString kNobidesNo =
    QStringLiteral(" FROM O_PASPAV LEFT JOIN N_DEPART ON O_PASPAV.ISNODALA = N_DEPART.ISN JOIN O_PASPRC ON "
                   "O_PASPAV.ISN = O_PASPRC.ISPASPAV JOIN N_KLIENT ON O_PASPAV.ISKLIENT = N_KLIENT.ISN JOIN "
                   "N_KLPREC ON O_PASPRC.ISPRECE = N_KLPREC.ISN WHERE 1=1");

// the goods columns each line carries for the price source: its key and article are the line's own,
// the columns no price reads (name, texts, a blob) and the new prices (read for the few goods that have
// them) are left out, so the sort moves narrow rows
const QString kPrecesPrefikss = QStringLiteral("KP_");
// ISN and ARTIKULS are paired with the names under which the list query already returns them,
// ISPRECE and ARTIKULS; the other entries get no name. PrecesIzvele builds the select list from
// these pairs and IeladetRindam reads the rows by them, so both must get the same list and prefix.
QList<TN_KlprecCenuAvots::CitsNosaukums> precesCitur() {
    QList<TN_KlprecCenuAvots::CitsNosaukums> c{{QStringLiteral("ISN"), QStringLiteral("ISPRECE")},
                                               {QStringLiteral("ARTIKULS"), QStringLiteral("ARTIKULS")}};
    for (const char* k : {"GNOS", "LITRAZA", "PAKALPOJ", "ISSERTIF1", "PIECEN1", "ARTIKULI_N", "ARTIKULS6",
                          "ARTIKULS7", "NERIEPCENUUSER", "NEWIEPCENA", "PVN_REVERSS", "SKKASTE"})
        c.append({QString::fromLatin1(k), QString()});
    // Adds NEWCENA1 to NEWCENA16.
    for (int n = 1; n <= 16; ++n)
        c.append({QStringLiteral("NEWCENA%1").arg(n), QString()});
    return c;
}
const QList<TN_KlprecCenuAvots::CitsNosaukums> kPrecesCitur = precesCitur();

// The names (GNOS) of these keys of N_KLPREC or N_KLIENT, as the lines' fields would give them.
QHash<int, QVariant> nosaukumi(db::Connection& c, const char* tabula, const QSet<int>& atslegas) {
    // A key whose name is NULL gets an invalid QVariant, while a key without a row is absent from
    // the hash; value(k) gives the caller an invalid QVariant for both.
    QHash<int, QVariant> r;
    db::eachRowOfKeys(c, &c.shared(),
                      QStringLiteral("SELECT ISN, GNOS FROM ") + QLatin1String(tabula) +
                          QStringLiteral(" WHERE ISN IN (%1)"),
                      atslegas, {}, [&r](const db::Query& q) {
                          r.insert(q.field(0).asInt(),
                                   q.field(1).isNull() ? QVariant() : QVariant(q.field(1).asString()));
                      });
    return r;
}

} // namespace

double DefinetaCena(double cena, double noteikumaAtlaide, double rindasAtlaide) {
    // With a price of 10, a rule discount of -10 and a line discount of -10.3 the gap is 0.3, so
    // the result is 10 * 0.897 = 8.97. At a gap of 0.5 or more, or with a rule discount of 0, the
    // price stays 10 and the line's own discount counts towards the deviation.
    if (noteikumaAtlaide != 0 && std::abs(noteikumaAtlaide - rindasAtlaide) < 0.5)
        return cena * (rindasAtlaide / 100 + 1);
    return cena;
}

TPrPasutNobideNoDefCenam::TPrPasutNobideNoDefCenam(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrPasutNobideNoDefCenam"),
                        QStringLiteral("NOBĪDES NO DEFINĒTAJĀM CENĀM PASŪTĪJUMOS")) {
    QuickRep1.printIfEmpty = true;
    QuickRep1.page = rep::PageSetup::a4(true);
    for (const char* f : {"DefinetaPardCena", "Nobide", "NobProcents", "NobideSumma"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("DatumsNr"), db::FieldType::Text, 40);
    for (const char* f : {"DefinetaPardCena", "PARD_CENA", "Nobide", "NobideSumma"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"NobProcents", QStringLiteral("0.00"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    ReportSQL.onCalcFields = [this](db::DataSet& d) {
        // the lines are calculated once the price rows for all of them are here
        if (m_lasaRindas) return;
        // Made here as well, in case a line is calculated before QuickRep1BeforePrint has run.
        if (!m_info) m_info = std::make_unique<TN_KlprecInfo>(Savienojums(), m_lietotajs, m_firma, 0);
        if (m_lauki.prece < 0) atrastLaukus();
        const Lauki& l = m_lauki;
        TN_KlprecInfo& i = *m_info;
        const QDateTime datums = d.field(l.datums).asDateTime();
        // One card object serves every line, so the goods, client, department and date are all
        // replaced before IeladetPecISN(), and the line's discount is set before Cena(). A value
        // left from the previous line would price this one wrongly.
        i.ISN = d.field(l.prece).asInt();
        i.ISKLIENT = d.field(l.klients).asInt();
        i.KLIENTNODALAFLAG = 1;
        i.ISNODALA = d.field(l.nodala).asInt();
        i.DATUMS = datums;
        i.IeladetPecISN();
        const double atlaide = d.field(l.atlaide).asDouble();
        i.NoklAtlaide = atlaide;
        const double cena = i.Cena();
        const double def = DefinetaCena(cena, i.Atlaide, atlaide);
        // Ordered at 12.00 against a defined 10.00, a line deviates by 2.00 per unit, which is 20
        // %, and by 6.00 for a quantity of 3. Below the defined price all three are negative.
        const double nobide = d.field(l.pardCena).asDouble() - def;
        d.field(l.defineta).setValue(def);
        d.field(l.nobide).setValue(nobide);
        // A defined price of 0 leaves the percentage empty instead of dividing by zero; the
        // deviation and its sum are still set.
        d.field(l.procents).setValue(def != 0 ? db::Value(nobide / def * 100) : db::Value());
        d.field(l.summa).setValue(nobide * d.field(l.daudzums).asDouble());
        // an order's lines come together: its caption is made once
        const QString nr = d.field(l.numurs).asString();
        // The null test forces a new caption on the first line after QuickRep1BeforePrint has
        // cleared m_datumsNr, even if the date and number equal those left from the last run.
        if (m_datumsNr.isNull() || datums != m_pedejaisDatums || nr != m_pedejaisNr) {
            m_pedejaisDatums = datums;
            m_pedejaisNr = nr;
            m_datumsNr =
                datums.date().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') + nr.trimmed();
        }
        d.field(l.datumsNr).setValue(m_datumsNr);
    };

    rep::Band* g = PasutSarakstaGalva(QuickRep1, 220, 277);
    g->height = 21;
    g->addLabel(QStringLiteral("shISIORGADR"), 0, 15, 160, 4.5, QString())->font = rep::defaultFont(9);
    rep::Table t = rep::addTable(
        QuickRep1,
        {{.caption = "Datums, Pasūtījuma Nr", .field = "DatumsNr", .width = 34},
         {.caption = "Klients", .field = "KLIENTS", .width = 50, .stretch = true},
         {.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 25},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 70, .stretch = true},
         {.caption = "Definētā cena", .field = "DefinetaPardCena", .width = 18, .align = Qt::AlignRight},
         {.caption = "Pasūt. cena", .field = "PARD_CENA", .width = 18, .align = Qt::AlignRight},
         {.caption = "Nob. par vienību",
          .field = "Nobide",
          .width = 18,
          .align = Qt::AlignRight,
          .sum = "KopaNobide",
          .sumMask = "0.00",
          .name = "Nobide"},
         {.caption = "Nob. %", .field = "NobProcents", .width = 16, .align = Qt::AlignRight},
         {.caption = "Daudz.",
          .field = "DAUDZUMS",
          .width = 20,
          .align = Qt::AlignRight,
          .sum = "KopaDaudzums",
          .sumMask = "0.00"}},
        {.headerHeight = 10}, {.captionHeight = 8});
    t.header->frame.top = true;
    t.header->frame.bottom = true;
    // a deviation under a cent is no deviation; the totals still count every line of the query
    t.detail->beforePrint = [this] { return std::abs(ReportSQL.field(u"Nobide").asDouble()) >= 0.01; };
    // the names are wide: read after the sort, for the lines that print
    auto nosaukums = [this](const char* elements, const char* atslega, const char* tabula,
                            QHash<int, QVariant>& vardi) {
        rep::Element* e = el(elements);
        // The list query returns no name columns, so the element takes its text from the
        // expression instead of a field.
        e->field.clear();
        e->expression = [this, atslega, tabula, &vardi]() -> QVariant {
            if (!ReportSQL.active() || ReportSQL.isEmpty()) return {};
            const int k = ReportSQL.field(QString::fromLatin1(atslega)).asInt();
            auto it = vardi.constFind(k);
            // A key that was not read in advance is looked up alone and kept. An empty answer is
            // kept too, so the same missing name is not queried again.
            if (it == vardi.constEnd()) it = vardi.insert(k, nosaukumi(Savienojums(), tabula, {k}).value(k));
            return *it;
        };
    };
    nosaukums("PRECE", "ISPRECE", "N_KLPREC", m_precuNosaukumi);
    nosaukums("KLIENTS", "ISKLIENT", "N_KLIENT", m_klientuNosaukumi);
    Tabula = t;
    rep::Sum* nob = t.column(QStringLiteral("KopaNobide")).total;
    // The total under the per-unit column adds up NobideSumma, the deviation over the quantity,
    // because per-unit differences of different goods have no useful sum.
    nob->field.clear();
    nob->valueOf = [this] { return ReportSQL.field(u"NobideSumma").asDouble(); };
    // Suppressed lines still count: 0.005 per unit over 1000 units does not print, yet adds 5.00
    // to the total.
    for (const char* s : {"KopaNobide", "KopaDaudzums"})
        t.column(QString::fromLatin1(s)).total->includeSuppressed = true;
    t.summary->addLabel(QStringLiteral("lbKopa"), 150, 1, 30, 4, QStringLiteral("Kopā :"))->font =
        rep::defaultFont(8, true);
}

// Defined here because the header only forward-declares the two classes held by unique_ptr, and
// deleting them needs their full types.
TPrPasutNobideNoDefCenam::~TPrPasutNobideNoDefCenam() = default;

void TPrPasutNobideNoDefCenam::atrastLaukus() {
    auto i = [this](const char* v) {
        const int k = ReportSQL.fieldIndex(QString::fromLatin1(v));
        // A renamed or dropped column stops the run here, instead of leaving -1 to be used as a
        // position.
        if (k < 0) throw core::Error(QStringLiteral("Nobīžu rindās nav lauka ") + QLatin1String(v));
        return k;
    };
    // The values fill Lauki by position, so their order must match the order in which the struct
    // declares its members.
    m_lauki = {i("ISPRECE"),     i("ISKLIENT"),    i("ISNODALA"),  i("DATUMS"),           i("ATLAIDE"),
               i("PARD_CENA"),   i("DAUDZUMS"),    i("NR_PAVADZ"), i("DefinetaPardCena"), i("Nobide"),
               i("NobProcents"), i("NobideSumma"), i("DatumsNr")};
}

void TPrPasutNobideNoDefCenam::QuickRep1BeforePrint() {
    el("shISIORGNOS")->caption = FormasFirma(*this).ISIORGNOS;
    el("shISIORGADR")->caption =
        db::scalar<QString>(Savienojums(), QStringLiteral("SELECT ISIORGADR FROM N_ISI"), {}, QString());
    QuickRep1.title = Virsraksts;
    el("PRECE")->charset = IrKrievuFonts(Savienojums());
    m_lietotajs = FormasLietotajs(*this);
    m_firma = FormasFirma(*this);
    // The user and firm are filled first because the card is constructed from them.
    if (!m_info) m_info = std::make_unique<TN_KlprecInfo>(Savienojums(), m_lietotajs, m_firma, 0);
    if (!m_avots) m_avots = std::make_unique<TN_KlprecCenuAvots>(Savienojums());
    // the list is read once, its lines carrying their goods' price columns; their defined prices come
    // from rows read for the whole list at once
    // rows calculated later (after the run) read the database again
    const auto atlaist = qScopeGuard([this] {
        m_lasaRindas = false;
        // The guard runs on every way out, a throw included, so the card is not left tied to this
        // list's prices and the calculation is not left switched off.
        m_info->CenuAvots = nullptr;
    });
    m_lasaRindas = true;
    // Positions, caption and names from an earlier run may not fit the list about to be opened.
    m_lauki = {};
    m_datumsNr.clear();
    m_precuNosaukumi.clear();
    m_klientuNosaukumi.clear();
    // PARD_CENA is the price with tax and discount, a NULL in either counting as 0: 10 with tax 21
    // and discount -10 gives 10 * 1.21 * 0.9 = 10.89. ISPRASPRC.ISN at the end of the sort keeps
    // lines with equal date, number and article in a fixed order.
    AtvertSarakstu(
        QStringLiteral("SELECT O_PASPAV.ISNODALA, O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, O_PASPAV.ISKLIENT, "
                       "N_KLPREC.ARTIKULS, "
                       "(O_PASPRC.CENA*(1+COALESCE(O_PASPRC.NODOKLIS,0)/100)*(1+COALESCE(O_PASPRC.ATLAIDE,0)/"
                       "100)) PARD_CENA, "
                       "O_PASPRC.DAUDZUMS, O_PASPRC.ISPRECE, O_PASPRC.ATLAIDE, ") +
            TN_KlprecCenuAvots::PrecesIzvele(QStringLiteral("N_KLPREC"), kPrecesPrefikss, kPrecesCitur) +
            kNobidesNo,
        Nosacijumi,
        QStringLiteral(" ORDER BY O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLPREC.ARTIKULS, O_PASPRC.ISN"));
    // Takes the goods, client, department and date from the opened rows, so it must follow the
    // opening and come before the recalculation.
    m_avots->IeladetRindam(ReportSQL, QStringLiteral("ISPRECE"), QStringLiteral("ISKLIENT"),
                           QStringLiteral("ISNODALA"), QStringLiteral("DATUMS"), kPrecesPrefikss,
                           kPrecesCitur);
    m_info->CenuAvots = m_avots.get();
    atrastLaukus();
    // Must be lowered before recalculate(), or the handler would return at once and leave the
    // calculated fields unset.
    m_lasaRindas = false;
    ReportSQL.recalculate();
    QSet<int> preces, klienti;
    // The 0.01 limit is the one the detail band prints by. If the two drift apart, names are
    // either read for nothing or fetched one by one while printing.
    for (int r = 0; r < ReportSQL.count(); ++r)
        if (std::abs(ReportSQL.value(r, m_lauki.nobide).toDouble()) >= 0.01) {
            preces.insert(ReportSQL.value(r, m_lauki.prece).toInt());
            klienti.insert(ReportSQL.value(r, m_lauki.klients).toInt());
        }
    m_precuNosaukumi = nosaukumi(Savienojums(), "N_KLPREC", preces);
    m_klientuNosaukumi = nosaukumi(Savienojums(), "N_KLIENT", klienti);
    // The loop above reads rows by index; the report itself starts from the first row.
    ReportSQL.first();
}
