/*
 * Builds a gross profit report on sold goods, as a plain list or by goods group, supplier or
 * buyer, and writes its rows to a workbook. The constructor lays out the bands once, and
 * PirmsVaicajuma adapts them to the kind held in AtskaitesVeids. BazesSql and OrderBy form one SQL
 * statement between them and Parametri binds its conditions, so the three must agree on columns,
 * positions and prefixes. With the query open, Sagatavot reads the returns and Aprekinat turns the
 * query's rows into m_rindas, index for index. Cells, footer sums and workbook rows then read the
 * current entry through Tekosa.
 */
#include "reports/grossprofit/PrBruttoPelnaForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/report/Format.h"
#include "reports/grossprofit/BruttoIzkartojums.h"
#include "reports/grossprofit/BruttoPelnaSql.h"

#include <QDateTime>
#include <cmath>

namespace {

// Shared by the figures of the detail band and of the footers. The share cells of the group
// footers clear it, because their value is already formatted text.
const QString Maska = QStringLiteral("#0.000");

// The columns left to right: caption, value element of the detail band, left edge and width (mm).
struct BpKolonna {
    // UTF-8 text with Latvian letters, so it is converted with fromUtf8; nosaukums is plain ASCII
    // and goes through fromLatin1.
    const char* virsraksts;
    const char* nosaukums;
    double left, width;
};
// The columns stand 1 mm apart: the one at 11 is 22 wide and ends at 33, the next starts at 34,
// and the last ends at 277. The header captions, the figures of the detail band and the footer
// cells all take their edges from here, so widening a column means moving those to its right.
const BpKolonna BpKolonnas[] = {
    {"Nr. P.K", "RindasNr", 0, 10},
    {"Zovade artikuls", "ARTIKULS", 11, 22},
    {"Zovade / Preču grupas / Piegādātāja  nosaukums / Pircējs", "PRECE", 34, 62},
    {"Pašizmaksas summa bez PVN", "shIepSumma", 97, 20},
    {"Realizācijas summa bez PVN", "shRealizetaSumma", 118, 20},
    {"Starpība (brutto peļņa)", "shStarpiba", 139, 20},
    {"Realizētais daudzums", "shSkaits", 160, 18},
    {"Vienības pašizmaksa", "VienibasPasizm", 179, 16},
    {"Piecenojuma %", "PiecenProc", 196, 15},
    {"Peļņas %", "PelnasProc", 212, 15},
    {"Daudzuma %", "DaudzumaProcents", 228, 15},
    {"Realizācijas summas %", "RealizSumProc", 244, 16},
    {"Starpības %", "StarpibasProcents", 261, 16},
};
// Finds a column by the name of its value element. It is called while the constructor runs, so a
// misspelt name stops the report from being created instead of leaving a cell out.
const BpKolonna& kolonna(const char* nosaukums) {
    for (const BpKolonna& k : BpKolonnas)
        if (qstrcmp(k.nosaukums, nosaukums) == 0) return k;
    throw core::Error(QStringLiteral("Nav kolonnas %1").arg(QString::fromLatin1(nosaukums)));
}

// An empty optional becomes an invalid QVariant, so the cell has no value at all, which keeps
// "cannot be calculated" apart from a true 0.
QVariant vai(const std::optional<double>& v) {
    return v ? QVariant(*v) : QVariant();
}

// A quotient, or nothing when the denominator is 0.
std::optional<double> dalijums(double skaititajs, double saucejs) {
    // A tolerance and not == 0, because a sum of doubles that should cancel out can leave a tiny
    // remainder. The absolute value lets negative denominators through: -50 / -100 gives 0.5.
    if (std::abs(saucejs) < 1e-12) return std::nullopt;
    return skaititajs / saucejs;
}

// EksportaRinda writes to these columns by name, so a name here must match the string there letter
// for letter.
const char* const BpEksporta[] = {"ARTIKULS",    "NOSAUKUMS",     "DAUDZUMS",        "IEP_SUMMA_BEZ_PVN",
                                  "PASIZMAKSA",  "DAUDZUMA_PROC", "REALIZ_SUM_PROC", "STARIBAS_PROC",
                                  "PIEGADATAJS", "PRECU_GRUPA",   "GRUPAS_KODS",     "PELNAS_PROC",
                                  "PIECEN_PROC", "REALIZ_SUMMA",  "STARPIBA"};
// Pairs with BpEksporta by index, for example index 8 is PIEGADATAJS and true. EksportaKolonnas
// walks both arrays with one counter, so a new column needs an entry at the same place in each.
const bool BpEksportaTeksts[] = {true, true, false, false, false, false, false, false,
                                 true, true, true,  false, false, false, false};

} // namespace

// The sums of one footer (or of the summary): net figures for print, stored figures for the
// percentages and shares, and how many of its rows are marked goods.
struct TPrBruttoPelna::Kajene {
    // These four add up the Rinda figures, from which Aprekinat has already taken the returns. The
    // next four add up the query's own columns. For goods sold for 150 and returned for 30, real
    // grows by 120 and realizets by 150.
    rep::Sum *iep = nullptr, *real = nullptr, *starp = nullptr, *skaits = nullptr;
    rep::Sum *realizets = nullptr, *iepSumma = nullptr, *skaitsGlab = nullptr, *pelna = nullptr;
    rep::Sum* iezimetas = nullptr;
    // Markup on cost: sales of 150 at a cost of 100 give (1.5 - 1) * 100 = 50. Empty when the cost
    // sum is 0.
    std::optional<double> piecen() const {
        const auto d = dalijums(realizets->value(), iepSumma->value());
        return d ? std::optional<double>((*d - 1) * 100) : std::nullopt;
    }
    // Profit as a part of sales: (150 - 100) / 150 gives 33.33 where piecen gives 50 for the same
    // sums. Empty when the sales sum is 0.
    std::optional<double> pelnasProc() const {
        const auto d = dalijums(realizets->value() - iepSumma->value(), realizets->value());
        return d ? std::optional<double>(*d * 100) : std::nullopt;
    }
};

// One object serves all kinds, so nothing here may depend on AtskaitesVeids directly: the group
// expressions read it when they are evaluated, and PirmsVaicajuma switches bands and captions. The
// names given to m_kolonnas must be columns of the outer SELECT in BazesSql, since Lauks reads the
// open query through them.
TPrBruttoPelna::TPrBruttoPelna(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrBruttoPelna"), QStringLiteral("PREČU BRUTTO PEĻŅA ")),
      m_kolonnas({QStringLiteral("ISN"), QStringLiteral("REALIZETS"), QStringLiteral("IEP_SUMMA"),
                  QStringLiteral("SKAITS"), QStringLiteral("PELNA"), QStringLiteral("NERIEPCENUUSER"),
                  QStringLiteral("FLAG"), QStringLiteral("ISPIRCEJS"), QStringLiteral("GRUPA"),
                  QStringLiteral("PIEGADATAJS"), QStringLiteral("PIRCEJS"), QStringLiteral("ARTIKULS"),
                  QStringLiteral("PRECE"), QStringLiteral("GRUPKOD")}) {
    BruttoAinava(*this);
    BruttoKartibasRindas(*this);
    for (const char* e : {"shAtgreisana", "shKartiba"})
        QRBand5->element(QString::fromLatin1(e))->font = rep::defaultFont(8);

    BruttoAtlasesEtiketes(*this,
                          {{"KlientuGrupuAtlase", "Klientu grupa (-s) :"}, {"AgentuAtlase", "Aģents(-i) :"}});

    QRBand3->height = 13;
    // A caption is named after its value element, as in "PiecenProcCaption". The one exception is
    // the caption of shIepSumma, which is named shIepCenaTXT, so code that looks captions up by
    // name has to know both forms.
    for (const BpKolonna& k : BpKolonnas) {
        const QString nosaukums = QString::fromLatin1(k.nosaukums);
        rep::Element* v = QRBand3->addLabel(
            nosaukums == QLatin1String("shIepSumma") ? QStringLiteral("shIepCenaTXT") : nosaukums + "Caption",
            k.left, 1, k.width, 11, QString::fromUtf8(k.virsraksts));
        v->font = rep::defaultFont(7, true);
        v->stretch = true;
        // The text columns start at 0, 11 and 34 and the figures at 97 and beyond, so 90 separates
        // the two; figures are right-aligned to stand over their values.
        if (k.left > 90) v->align = Qt::AlignRight | Qt::AlignTop;
    }
    QRBand3->frame.top = QRBand3->frame.bottom = true;

    for (const char* f :
         {"shIepSumma", "shRealizetaSumma", "shStarpiba", "shSkaits", "VienibasPasizm", "PiecenProc",
          "PelnasProc", "DaudzumaProcents", "RealizSumProc", "StarpibasProcents"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), Maska);

    // the detail band
    QRBand2->height = 4.5;
    // The first three cells repeat the edges of the first three BpKolonnas rows as plain numbers
    // (0 and 10, 11 and 22, 34 and 62). A change to those rows must be made here as well, or the
    // captions no longer stand over their values.
    QRBand2->addSysData(QStringLiteral("RindasNr"), 0, 0.3, 10, 4, rep::SysDataKind::RowNumber)->align =
        Qt::AlignRight;
    QRBand2->addField(QStringLiteral("ARTIKULS"), 11, 0.3, 22, 4, QStringLiteral("ARTIKULS"));
    rep::Element* prece = QRBand2->addField(QStringLiteral("PRECE"), 34, 0.3, 62, 4, QStringLiteral("PRECE"));
    prece->stretch = true;
    // Adds one figure cell whose value is fetched from the current Rinda at print time, so it can
    // be set up before there is any data. With iepirkums set the cell is masked for users who may
    // not see the purchase price. That covers figures from which the cost could be worked out:
    // sales of 150 and a difference of 50 reveal a cost of 100.
    const auto skaitlaLauks = [this](const char* nosaukums, std::function<QVariant(const Rinda&)> vertiba,
                                     bool iepirkums) {
        const BpKolonna& k = kolonna(nosaukums);
        rep::Element* e = QRBand2->addExpression(
            QString::fromLatin1(nosaukums), k.left, 0.3, k.width, 4,
            [this, vertiba] {
                const Rinda* r = Tekosa();
                return r ? vertiba(*r) : QVariant();
            },
            Maska);
        e->align = Qt::AlignRight | Qt::AlignTop;
        if (iepirkums)
            e->onPrint = [this](QString& teksts) {
                // Only the printed text is replaced. The footer sums read Rinda and not the cell,
                // so masking a row leaves the totals as they are.
                if (RindaSlepta()) teksts = Slepts;
            };
    };
    skaitlaLauks(
        "shIepSumma", [](const Rinda& r) { return r.IepSumma; }, true);
    skaitlaLauks(
        "shRealizetaSumma", [](const Rinda& r) { return r.RealizetaSumma; }, false);
    skaitlaLauks(
        "shStarpiba", [](const Rinda& r) { return r.Starpiba; }, true);
    skaitlaLauks(
        "shSkaits", [](const Rinda& r) { return r.Skaits; }, false);
    skaitlaLauks(
        "VienibasPasizm", [](const Rinda& r) { return vai(r.VienibasPasizm); }, true);
    skaitlaLauks(
        "PiecenProc", [](const Rinda& r) { return vai(r.PiecenProc); }, true);
    skaitlaLauks(
        "PelnasProc", [](const Rinda& r) { return vai(r.PelnasProc); }, true);
    skaitlaLauks(
        "DaudzumaProcents", [](const Rinda& r) { return vai(r.DaudzumaProcents); }, false);
    skaitlaLauks(
        "RealizSumProc", [](const Rinda& r) { return vai(r.RealizSumProc); }, false);
    skaitlaLauks(
        "StarpibasProcents", [](const Rinda& r) { return vai(r.StarpibasProcents); }, false);

    // the groups: QRGroup1 by kind; QRGroup2 (goods groups under a buyer) in kind 6 only
    const auto lauks = [this](Kol k) {
        // Before the query is open or stands on a row there is nothing to group by, so the group
        // value is empty then.
        return ReportSQL.active() && ReportSQL.row() >= 0 ? QVariant(Lauks(k).toString()) : QVariant();
    };
    // The group value must be what OrderBy sorts by first, or a group would break up into several
    // pieces: GRUPA for kind 2, the supplier for 3, 5 and 9, the buyer for 4, 6 and 12. In kind 6
    // the goods group is the second sort key, which lets QRGroup2 change inside one buyer. A new
    // kind needs a case both here and in OrderBy.
    QRGroup1 = QuickRep1.addGroup(
        QStringLiteral("QRGroup1"),
        [this, lauks]() -> QVariant {
            switch (AtskaitesVeids) {
            case 2:
                return lauks(kGrupa);
            case 3:
            case 5:
            case 9:
                return lauks(kPiegadatajs);
            case 4:
            case 6:
            case 12:
                return lauks(kPircejaNos);
            // The value never changes, so there are no group breaks; for kind 1 PirmsVaicajuma
            // also turns the header and footer off.
            default:
                return {};
            }
        },
        5, 5);
    QRGroup2 = QuickRep1.addGroup(
        QStringLiteral("QRGroup2"),
        [this, lauks]() -> QVariant { return AtskaitesVeids == 6 ? lauks(kGrupa) : QVariant(); }, 5, 5);
    // GRUPA is just the starting field; PirmsVaicajuma sets the one that fits the kind before each
    // query.
    rep::Element* g1 =
        QRGroup1->header()->addField(QStringLiteral("QRDBText1"), 11, 0.5, 180, 4, QStringLiteral("GRUPA"));
    g1->font = rep::defaultFont(8, true);
    QRGroup2->header()
        ->addField(QStringLiteral("QRDBText10"), 20, 0.5, 171, 4, QStringLiteral("GRUPA"))
        ->font = rep::defaultFont(8, true);
    QRGroup1->footer()->name = QStringLiteral("GrupasBeigas");
    QRGroup2->footer()->name = QStringLiteral("GrupasBeigas2");

    // The footer cells keep raw pointers to these objects, so after IzveidotKajeni has run they
    // must stay in place for as long as the bands exist; a later make_unique would leave the cells
    // pointing at freed memory.
    m_kajene1 = std::make_unique<Kajene>();
    m_kajene2 = std::make_unique<Kajene>();
    m_kopsumma = std::make_unique<Kajene>();
    IzveidotKajeni(QRGroup1->footer(), *m_kajene1, QRGroup1, QStringLiteral("G1"));
    IzveidotKajeni(QRGroup2->footer(), *m_kajene2, QRGroup2, QStringLiteral("G2"));
    // Without a group the sums run over the whole report, and the footer gets no share cells.
    IzveidotKajeni(QRBand4, *m_kopsumma, nullptr, QStringLiteral("Kopa"));
    QRGroup1->footer()
        ->addLabel(QStringLiteral("lbKopaGrupa"), 34, 1, 62, 4,
                   QStringLiteral("Kopā grupai / piegādātājam / Pircējam"))
        ->font = rep::defaultFont(7, true);
    QRGroup2->footer()
        ->addLabel(QStringLiteral("lbKopaGrupa2"), 34, 1, 62, 4, QStringLiteral("Kopā preču grupai"))
        ->font = rep::defaultFont(7, true);
    QRBand4->addLabel(QStringLiteral("lbKopa"), 34, 1, 62, 4, QStringLiteral("Kopā :"))->font =
        rep::defaultFont(7, true);
}

// Defined here and not in the header because Kajene is complete only in this source file, and
// deleting the footer objects needs the complete type.
TPrBruttoPelna::~TPrBruttoPelna() = default;

// Creates nine sums and the cells that show them for one footer. The sums start over with grupa,
// or run over the whole report when it is null. Three footers use the same cell names, so prefikss
// keeps them apart: G1shIepSumma, G2shIepSumma, KopashIepSumma.
void TPrBruttoPelna::IzveidotKajeni(rep::Band* josla, Kajene& k, rep::Group* grupa, const QString& prefikss) {
    josla->height = 6;
    josla->frame.top = true;
    // Takes a pointer to a Rinda member, so one lambda serves the four net sums. Where there is no
    // current row it adds 0.
    const auto tekosa = [this](double Rinda::*lauks) {
        return [this, lauks] {
            const Rinda* r = Tekosa();
            return r ? r->*lauks : 0.0;
        };
    };
    // Reads the query column itself, before any returns are taken off. The percentages and shares
    // are built on these sums so that they rest on the same basis as KopaRealizets, KopaStarpiba
    // and KopaSkaits.
    const auto glabatais = [this](Kol kol) { return [this, kol] { return Lauks(kol).toDouble(); }; };
    k.iep = QuickRep1.addSum(prefikss + "Iep", tekosa(&Rinda::IepSumma), grupa);
    k.real = QuickRep1.addSum(prefikss + "Real", tekosa(&Rinda::RealizetaSumma), grupa);
    k.starp = QuickRep1.addSum(prefikss + "Starp", tekosa(&Rinda::Starpiba), grupa);
    k.skaits = QuickRep1.addSum(prefikss + "Skaits", tekosa(&Rinda::Skaits), grupa);
    k.realizets = QuickRep1.addSum(prefikss + "REALIZETS", glabatais(kRealizets), grupa);
    k.iepSumma = QuickRep1.addSum(prefikss + "IEP_SUMMA", glabatais(kIepSumma), grupa);
    k.skaitsGlab = QuickRep1.addSum(prefikss + "SKAITS", glabatais(kSkaits), grupa);
    k.pelna = QuickRep1.addSum(prefikss + "PELNA", glabatais(kPelna), grupa);
    // Adds 1 for a marked row and 0 for another, so a value above 0 means that the group holds at
    // least one marked item. GrupaSlepta relies on this.
    k.iezimetas = QuickRep1.addSum(
        prefikss + "Iezimetas", [this] { return Iezimeta() ? 1.0 : 0.0; }, grupa);
    const bool kopsumma = grupa == nullptr;
    // The cells outlive this call, so they capture this pointer by value. The suna lambda itself
    // may capture by reference, since it is used only until the method returns.
    Kajene* kp = &k;
    const auto suna = [&](const char* kol, std::function<QVariant()> vertiba, bool iepirkums) {
        const BpKolonna& c = kolonna(kol);
        rep::Element* e = josla->addExpression(prefikss + QString::fromLatin1(kol), c.left, 1, c.width, 4,
                                               std::move(vertiba), Maska);
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->font = rep::defaultFont(7, true);
        if (iepirkums)
            e->onPrint = [this, kp, kopsumma](QString& teksts) {
                // The summary asks with false, so marked goods in the report do not hide its cost;
                // that depends on the user alone. A group footer goes through GrupaSlepta, which
                // may count the marked rows too.
                if (kopsumma ? IepirkumaCenaSlepta(false) : GrupaSlepta(*kp)) teksts = Slepts;
            };
        return e;
    };
    suna(
        "shIepSumma", [kp] { return QVariant(kp->iep->value()); }, true);
    suna(
        "shRealizetaSumma", [kp] { return QVariant(kp->real->value()); }, false);
    suna(
        "shStarpiba", [kp] { return QVariant(kp->starp->value()); }, true);
    suna(
        "shSkaits", [kp] { return QVariant(kp->skaits->value()); }, false);
    suna(
        "PiecenProc", [kp] { return vai(kp->piecen()); }, true);
    suna(
        "PelnasProc", [kp] { return vai(kp->pelnasProc()); }, true);
    // The summary needs no shares: its stored sums are set against totals over the same rows, so
    // they would come to 100.
    if (kopsumma) return;
    // the shares of the report's totals, as "%7.3f"; empty when that total is 0
    const auto dala = [this](rep::Sum* s, double TPrBruttoPelna::*kopa) {
        // The total is passed as a pointer to a member and read when the cell prints. At this
        // point the totals are not known yet, because Aprekinat fills them after the query has
        // run.
        return [this, s, kopa]() -> QVariant {
            const auto d = dalijums(s->value(), this->*kopa);
            // 25 out of 200 gives 12.5, formatted as " 12.500" and trimmed to "12.500".
            return d ? QVariant(QString::asprintf("%7.3f", *d * 100).trimmed()) : QVariant();
        };
    };
    // The value is finished text, so the numeric mask must not be applied on top of it.
    suna("DaudzumaProcents", dala(k.skaitsGlab, &TPrBruttoPelna::KopaSkaits), false)->mask.clear();
    suna("RealizSumProc", dala(k.realizets, &TPrBruttoPelna::KopaRealizets), false)->mask.clear();
    suna("StarpibasProcents", dala(k.pelna, &TPrBruttoPelna::KopaStarpiba), false)->mask.clear();
}

// Entry n of m_rindas belongs to row n of ReportSQL, so the row number is the index. The bounds
// test covers a closed query and the time before Aprekinat has filled the vector. The pointer
// stays valid until the next Aprekinat, so callers use it at once and do not keep it.
const TPrBruttoPelna::Rinda* TPrBruttoPelna::Tekosa() {
    const int r = ReportSQL.active() ? ReportSQL.row() : -1;
    return r >= 0 && r < int(m_rindas.size()) ? &m_rindas[size_t(r)] : nullptr;
}

bool TPrBruttoPelna::RindaSlepta() {
    // Iezimeta is about the current row, so the two tests before it make sure there is one;
    // otherwise the goods count as unmarked.
    return IepirkumaCenaSlepta(ReportSQL.active() && ReportSQL.row() >= 0 && Iezimeta());
}

db::Value TPrBruttoPelna::Lauks(Kol k) {
    return ReportSQL.active() ? m_kolonnas.Vertiba(ReportSQL, k) : db::Value();
}

// A footer's cost figures: hidden from a user who sees no purchase prices; in the kinds printing
// group lines only, also from one restricted for marked goods when the group holds any.
bool TPrBruttoPelna::GrupaSlepta(const Kajene& k) {
    // One marked row out of forty is enough to hide the group's cost. In the kinds that print
    // goods rows the marked rows are masked one by one through RindaSlepta, and the footer is
    // asked about with false.
    return IepirkumaCenaSlepta(TikaiGrupas(AtskaitesVeids) && k.iezimetas->value() > 0);
}

void TPrBruttoPelna::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    // The selections shared by the gross profit reports are tried first, and what they do not
    // recognise goes to the base class.
    if (!BruttoNosacijums(loceklis, nosacijums)) TPrAtskaite::UzstaditNosacijumu(loceklis, nosacijums);
}

bool TPrBruttoPelna::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    // The kind steers the joins in BazesSql, the keys in OrderBy and the bands in PirmsVaicajuma,
    // so it must be set before these run. Changed in between, it would leave rows sorted by one
    // key and grouped by another.
    if (nosaukums != QLatin1String("AtskaitesVeids")) return BruttoOpcija(nosaukums, vertiba);
    AtskaitesVeids = vertiba.toInt();
    return true;
}

// AgentuWhere is not counted here: it selects by the agent of the sale and not by the client.
bool TPrBruttoPelna::KlientaNosacijums() const {
    return !KlientuWhere.isEmpty() || !KlGrupuWhere.isEmpty() || !KlAgentuWhere.isEmpty();
}

// The buyer in the buyer kinds and for a client chosen as buyer; the goods' supplier for a client
// chosen as supplier and in the supplier kinds; else none. The returns join the same table, so a
// condition on the client's agent or group finds it there too.
TPrBruttoPelna::Klients TPrBruttoPelna::KlientaTabula() const {
    // The order of the tests matters. Buyer kinds are settled first, whatever the client condition
    // says, so a client condition that reaches the second line can only mean a supplier. In a kind
    // that is neither, a chosen client gives Pircejs, or Piegadatajs when KlientiPiegadataji is
    // set, and with no client condition the result is Nav.
    if (PircejuVeids(AtskaitesVeids) || (KlientaNosacijums() && !KlientiPiegadataji)) return Klients::Pircejs;
    if (KlientaNosacijums() || PiegadatajuVeids(AtskaitesVeids)) return Klients::Piegadatajs;
    return Klients::Nav;
}

// The eight selections and the agent: the sales' agent, or for the returns the return's agent;
// the client's agent takes the place of either.
db::Condition TPrBruttoPelna::Atlase(bool atgriesanai) const {
    // BazesSql turns this condition into SQL, and Parametri calls the method again to bind the
    // values. Both calls must therefore yield the same parts in the same order, which holds as
    // long as no selection changes between them.
    db::Condition c;
    for (const db::Condition* n : {&NodaluWhere, &PrecuGrupuWhere, &KlientuWhere, &PrecuWhere,
                                   &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere, &KlGrupuWhere})
        c.add(*n);
    c.add(!KlAgentuWhere.isEmpty() ? KlAgentuWhere : atgriesanai ? AtgrAgentuWhere : AgentuWhere);
    return c;
}

db::ColumnList TPrBruttoPelna::Kolonnas() const {
    return BruttoPardosanasKolonnas(KlientaTabula() == Klients::Nav ? QString() : QStringLiteral("N_KLIENT"));
}

// The same object can be run again with another kind, so each caption and band switch is set in
// both directions, never only on. Without that, the texts or bands of the previous kind would
// remain.
void TPrBruttoPelna::PirmsVaicajuma() {
    QuickRep1.element(QStringLiteral("shAtgreisana"))->caption =
        ArAtgriesanu ? QStringLiteral("Atgriešana samazina realizāciju")
                     : QStringLiteral("Atgriešana nav ņemta vērā");

    QString kopa = QStringLiteral("Kopā grupai / piegādātājam / Pircējam");
    QString kartiba;
    switch (AtskaitesVeids) {
    case 3:
        kopa = QStringLiteral("Kopā piegādātājam");
        kartiba = QStringLiteral("Sakārtots pēc piegādātāja nosaukuma");
        break;
    case 4:
        kopa = QStringLiteral("Kopā pircējam");
        kartiba = QStringLiteral("Sakārtots pēc pircēja nosaukuma");
        break;
    case 6:
        kopa = QStringLiteral("Kopā pircējam");
        kartiba = QStringLiteral("Sakārtots pēc pircēja nosaukuma un preču grupas");
        break;
    default: {
        // Indexed by Kartosana, in the same order as cases 0 to 5 of OrderBy, so a new sort order
        // needs an entry in both places. Any other value leaves the line empty.
        static const char* const teksti[] = {"Sakārtots pēc zovade artikula",
                                             "Sakārtots pēc zovade nosaukuma",
                                             "Sakārtots apgrozījuma pieauguma secībā",
                                             "Sakārtots peļņas pieauguma secībā",
                                             "Sakārtots realizētā daudzuma pieauguma secībā",
                                             "Sakārtots piecenojuma procenta pieauguma secībā"};
        if (Kartosana >= 0 && Kartosana < 6) kartiba = QString::fromUtf8(teksti[Kartosana]);
    }
    }
    QuickRep1.element(QStringLiteral("lbKopaGrupa"))->caption = kopa;
    QuickRep1.element(QStringLiteral("shKartiba"))->caption = kartiba;

    const int v = AtskaitesVeids;
    const bool grupas = v != 1;
    QRGroup1->header()->enabled = QRGroup1->footer()->enabled = grupas;
    QRGroup2->header()->enabled = QRGroup2->footer()->enabled = v == 6;
    QRBand2->enabled = !TikaiGrupas(v);
    QuickRep1.element(QStringLiteral("QRDBText1"))->field = v == 2 ? QStringLiteral("GRUPA")
                                                            : PiegadatajuVeids(v)
                                                                ? QStringLiteral("PIEGADATAJS")
                                                                : QStringLiteral("PIRCEJS");
    // Names the band that stands for one workbook row. In the kinds without goods rows it is the
    // group footer, because the group sums that EksportaRinda writes are complete only there.
    EksportaRindasJosla(TikaiGrupas(v) ? QRGroup1->footer() : QRBand2);
}

// Returns an unfinished statement: an outer SELECT over a derived table T that is still open. T
// holds the sales part and, when returns count, a UNION ALL with the returns. OrderBy adds the
// sort, closes T and joins the name tables the outer SELECT refers to, so the text is valid SQL
// only once the two are put together.
QString TPrBruttoPelna::BazesSql() const {
    const int v = AtskaitesVeids;
    const QString art = BruttoArtikulaKolonna(ArtikulaNr);
    const QString S = BruttoPardosana();
    const QString C = BruttoIzmaksas(BrutoPret, false);
    const Klients kl = KlientaTabula();
    const bool piegadatajaKolonna = v == 3 || v == 4 || v == 5 || v == 9;
    // In kinds 1 and 2 a client condition filters and does not split the rows. Goods sold to two
    // buyers give one row there, but two rows in kind 4, where the buyer's key is part of the
    // grouping.
    const bool klientsGrupesana = v != 1 && v != 2;
    const QString tukss = QStringLiteral("CAST(' ' AS VARCHAR(60))");
    // OrderBy sorts by column position, so a column whose name is not needed inside T still has to
    // keep its place. It does so as a typed NULL, used alike in both halves of the union.
    const QString nav = QStringLiteral("CAST(NULL AS INTEGER)");
    const bool grupaKartai = GrupaKartai(v), pircejsKartai = PircejsKartai(v);

    // The rows are sorted in T with the names the order needs and named after: the goods group
    // always, the buyer in kind 12 (sorted by its key), the blank columns as constants. The sort of
    // wide names costs more than the lookups after it.
    const QString arejais =
        QStringLiteral("SELECT T.ISN, T.ARTIKULS, T.PRECE, T.REALIZETS, T.SKAITS, T.IEP_SUMMA, "
                       "N_PRGRUP.GNOS GRUPA, N_PRGRUP.GRUPKOD, T.FLAG, T.NERIEPCENUUSER, T.PELNA, %1, %2, "
                       "T.ISPIRCEJS, T.PIECEN_ORDER FROM (")
            .arg(piegadatajaKolonna ? QStringLiteral("T.PIEGADATAJS") : tukss + " PIEGADATAJS",
                 pircejsKartai     ? QStringLiteral("T.PIRCEJS")
                 : PircejuVeids(v) ? QStringLiteral("N_KLIENT.GNOS PIRCEJS")
                                   : tukss + " PIRCEJS");

    // The sales part: the lines are summed per goods item (and client) by keys alone, and named after,
    // so the sort of the grouping carries no names. The names depend on the keys, so the rows are
    // those of grouping by the names.
    QString sql = QStringLiteral("SELECT N_KLPREC.ISN, %1 ARTIKULS, N_KLPREC.GNOS PRECE, S.REALIZETS, "
                                 "S.SKAITS, S.IEP_SUMMA, %2 GRUPA, N_KLPREC.ISPRGRUPA ISPRGRUPA, 1 FLAG, "
                                 "N_KLPREC.NERIEPCENUUSER, S.REALIZETS - S.IEP_SUMMA PELNA")
                      .arg(art, grupaKartai ? QStringLiteral("N_PRGRUP.GNOS") : nav);
    sql += piegadatajaKolonna ? QStringLiteral(", N_KLIENT.GNOS PIEGADATAJS") : ", " + nav + " PIEGADATAJS";
    // In the buyer kinds ISPIRCEJS carries the buyer's key, by which Aprekinat finds the returns
    // and OrderBy joins the name; in the others it is 0.
    sql += pircejsKartai     ? QStringLiteral(", N_KLIENT.GNOS PIRCEJS, N_KLIENT.ISN ISPIRCEJS")
           : PircejuVeids(v) ? ", " + nav + " PIRCEJS, N_KLIENT.ISN ISPIRCEJS"
                             : ", " + nav + " PIRCEJS, 0 ISPIRCEJS";
    // Sort key for the order by markup: sales of 150 at a cost of 100 give 50. A cost below 0.0009
    // gives 0, which avoids dividing by zero. It is calculated from the sums of the query, before
    // Aprekinat takes off any returns.
    sql += QStringLiteral(", CASE WHEN S.IEP_SUMMA < 0.0009 THEN 0 ELSE S.REALIZETS * 100.00 / S.IEP_SUMMA - "
                          "100.00 END PIECEN_ORDER");
    sql +=
        QStringLiteral(" FROM (SELECT O_PRCOUT.ISPRECE ISPRECE, %1 REALIZETS, SUM(O_PRCOUT.DAUDZUMS) SKAITS, "
                       "%2 IEP_SUMMA")
            .arg(S, C);
    const db::Condition pard = Atlase(false);
    const QString pardSql =
        pard.isEmpty() ? QString()
                       : " AND " + pard.sql(BruttoPardosanasKolonnas(
                                                kl == Klients::Nav ? QString() : QStringLiteral("N_KLIENT")),
                                            QStringLiteral("S"));
    // The client table per sold line only for a condition on its columns; else the rows are named
    // after the sums by the buyer's key of the waybill or the supplier's key of the goods card. A line
    // of a missing client still falls out, at the join that names the rows.
    const bool klientsRindai = kl != Klients::Nav && pardSql.contains(QLatin1String("N_KLIENT."));
    // The client reaches the rows in one of three ways: joined per line when a condition needs its
    // columns, by the buyer's key of the waybill, or, for suppliers, from the goods card after the
    // sums. The select list, the joins, GROUP BY and the naming join below all follow
    // klientsRindai and pircejaAtslega, so a change to one of them must be carried through the
    // rest.
    const bool pircejaAtslega = klientsGrupesana && kl == Klients::Pircejs && !klientsRindai;
    if (klientsGrupesana && klientsRindai) sql += QStringLiteral(", N_KLIENT.ISN ISKLIENTS");
    if (pircejaAtslega) sql += QStringLiteral(", O_PAVOUT.ISKLIENT ISKLIENTS");
    // The goods card per sold line only where the cost, the supplier or a condition needs it: the
    // lookups of the whole card table per line cost more than the sums. A line of a missing goods
    // item still falls out, at the join that names the rows.
    const bool precesKarte = C.contains(QLatin1String("N_KLPREC.")) ||
                             (klientsRindai && kl == Klients::Piegadatajs) ||
                             pardSql.contains(QLatin1String("N_KLPREC."));
    // The + 0 does not change the key, but an expression cannot be matched to a plain index on
    // ISN. That steers the join to start from the waybills, which the dates narrow down, and to
    // look up their lines.
    sql += QStringLiteral(" FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN + 0");
    if (precesKarte) sql += QStringLiteral(" JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE");
    // The supplier is found through the goods card, so N_KLPREC has to be joined before it;
    // precesKarte is true in that case for this very reason.
    if (klientsRindai)
        sql += kl == Klients::Pircejs
                   ? QStringLiteral(" JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN")
                   : QStringLiteral(" JOIN N_KLIENT ON N_KLPREC.ISPRKLIENT = N_KLIENT.ISN");
    sql += QStringLiteral(" WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT")) + pardSql;
    sql += QStringLiteral(" GROUP BY O_PRCOUT.ISPRECE");
    if (klientsGrupesana && klientsRindai) sql += QStringLiteral(", N_KLIENT.ISN");
    if (pircejaAtslega) sql += QStringLiteral(", O_PAVOUT.ISKLIENT");
    // goods without a goods group are sold too: they keep their rows under an empty group
    sql += QStringLiteral(") S JOIN N_KLPREC ON N_KLPREC.ISN = S.ISPRECE");
    if (grupaKartai) sql += QStringLiteral(" LEFT JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA");
    if (klientsGrupesana)
        sql += klientsRindai || pircejaAtslega
                   ? QStringLiteral(" JOIN N_KLIENT ON N_KLIENT.ISN = S.ISKLIENTS")
                   : QStringLiteral(" JOIN N_KLIENT ON N_KLIENT.ISN = N_KLPREC.ISPRKLIENT");
    // Used for the returns only, since the sales part groups by keys. What the returns select
    // without an aggregate must be listed here; ISPRGRUPA is not, so it is selected through MAX,
    // which changes nothing because a goods item has one group.
    const QString grupesana = QStringLiteral(" GROUP BY N_KLPREC.ISN, %1, N_KLPREC.GNOS, N_PRGRUP.GNOS, "
                                             "N_PRGRUP.GRUPKOD, N_KLPREC.NERIEPCENUUSER")
                                  .arg(art);
    // With returns on, a returned item is counted in one of two ways. If it was also sold in the
    // period, Aprekinat takes the return off the sales row (FLAG 1). If not, the part below gives
    // it a negative row of its own (FLAG 2). The NOT EXISTS test keeps the two apart, so that a
    // return is not deducted twice.
    if (!ArAtgriesanu) return arejais + sql;

    // the returns without a matching sale: rows of their own
    const QString R =
        QStringLiteral("SUM(O_ATGPRC.CENA*(1.00+COALESCE(O_ATGPRC.PIECENOJ,0)/100.00)*O_ATGPRC.DAUDZUMS)");
    // Three pieces returned at a price of 10 with 20 percent on top and a purchase price of 8 give
    // R = 36 and I = 24. Their row then holds REALIZETS -36, SKAITS -3, IEP_SUMMA -24 and PELNA
    // -36 + 24 = -12. A missing PIECENOJ counts as 0 percent.
    const QString I = QStringLiteral("SUM(O_ATGPRC.IEP_CENA*O_ATGPRC.DAUDZUMS)");
    // The buyer of a return is called PIRCEJS, because inside the NOT EXISTS query N_KLIENT stands
    // for the buyer of the sale.
    const QString alias = kl == Klients::Pircejs ? QStringLiteral("PIRCEJS") : QStringLiteral("N_KLIENT");
    // UNION ALL matches columns by position, so this list must keep the order and the number of
    // columns of the sales part.
    sql += QStringLiteral(" UNION ALL SELECT N_KLPREC.ISN, %1 ARTIKULS, N_KLPREC.GNOS PRECE, -%2 REALIZETS, "
                          "-SUM(O_ATGPRC.DAUDZUMS) SKAITS, -%3 IEP_SUMMA, %4 GRUPA, "
                          "MAX(N_KLPREC.ISPRGRUPA), 2 FLAG, N_KLPREC.NERIEPCENUUSER, -%2 + %3 PELNA")
               .arg(art, R, I, grupaKartai ? QStringLiteral("N_PRGRUP.GNOS") : nav);
    sql +=
        piegadatajaKolonna ? QStringLiteral(", %1.GNOS PIEGADATAJS").arg(alias) : ", " + nav + " PIEGADATAJS";
    sql += pircejsKartai     ? QStringLiteral(", PIRCEJS.GNOS PIRCEJS, PIRCEJS.ISN ISPIRCEJS")
           : PircejuVeids(v) ? ", " + nav + " PIRCEJS, PIRCEJS.ISN ISPIRCEJS"
                             : ", " + nav + " PIRCEJS, 0 ISPIRCEJS";
    // Works on the positive sums: 36 and 24 give 50. The negated cost of the row, -24, would fall
    // under the limit and always give 0.
    sql += QStringLiteral(", CASE WHEN %2 < 0.00009 THEN 0 ELSE %1 * 100.00 / %2 - 100.00 END PIECEN_ORDER")
               .arg(R, I);
    sql += QStringLiteral(" FROM O_ATGPAV JOIN O_ATGPRC ON O_ATGPRC.ISATGPAV = O_ATGPAV.ISN + 0 "
                          "JOIN N_KLPREC ON N_KLPREC.ISN = O_ATGPRC.ISPRECE "
                          "LEFT JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA");
    // A return without a known buyer drops out here, while goods without a supplier keep their row
    // through the LEFT JOIN.
    if (kl == Klients::Pircejs)
        sql += QStringLiteral(" JOIN N_KLIENT PIRCEJS ON O_ATGPAV.ISKLIENT = PIRCEJS.ISN");
    else if (kl == Klients::Piegadatajs)
        sql += QStringLiteral(" LEFT JOIN N_KLIENT ON N_KLPREC.ISPRKLIENT = N_KLIENT.ISN");
    sql += QStringLiteral(" WHERE O_ATGPAV.DATUMS BETWEEN :DATNO AND :DATLIDZ AND O_ATGPAV.FROM_WHAT = 2");
    // no sale of the goods in the period under the same selection (in the buyer kinds, to that buyer);
    // the client and goods tables only for a condition on them: the return's goods card is joined
    // above, and so is its client in the buyer kinds, where the sale's must be the same; the other
    // kinds count a sale without naming its client, as the sales part does
    const QString nSql =
        pard.isEmpty()
            ? QString()
            : " AND " + pard.sql(BruttoPardosanasKolonnas(QStringLiteral("N_KLIENT")), QStringLiteral("N"));
    sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM O_PRCOUT JOIN O_PAVOUT ON O_PRCOUT.ISPAVOUT = "
                          "O_PAVOUT.ISN");
    if (nSql.contains(QLatin1String("N_KLIENT.")))
        sql += QStringLiteral(" JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN");
    if (nSql.contains(QLatin1String("N_KLPREC.")))
        sql += QStringLiteral(" JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN");
    sql += QStringLiteral(" WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ "
                          "AND O_PRCOUT.ISPRECE = O_ATGPRC.ISPRECE") +
           nSql;
    // If buyer A bought the goods in the period and buyer B returns them, B has no matching sale
    // and gets a row of its own. Aprekinat looks returns up by buyer in the same kinds, so both
    // sides split alike.
    if (PircejuVeids(v)) sql += QStringLiteral(" AND O_ATGPAV.ISKLIENT = O_PAVOUT.ISKLIENT");
    // The filter on the sales waybills belongs inside NOT EXISTS, so it comes before the closing
    // bracket; the one on the return documents follows after it.
    sql += ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT")) + QStringLiteral(")");
    sql += ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_ATGPAV"));
    const db::Condition atgr = Atlase(true);
    if (!atgr.isEmpty())
        sql += " AND " + atgr.sql(BruttoAtgriesanasKolonnas(kl == Klients::Nav ? QString() : alias),
                                  QStringLiteral("R"));
    sql += grupesana;
    if (klientsGrupesana && kl != Klients::Nav) sql += QStringLiteral(", %1.GNOS, %1.ISN").arg(alias);
    return arejais + sql;
}

// The numbers are column positions in the inner SELECT of BazesSql: 2 ARTIKULS, 3 PRECE, 4
// REALIZETS, 5 SKAITS, 7 GRUPA, 11 PELNA, 12 PIEGADATAJS, 13 PIRCEJS, 14 ISPIRCEJS, 15
// PIECEN_ORDER. A column inserted there shifts them. The group keys go first and kartosana sorts
// within the group: kind 6 with order 0 gives ORDER BY 13, 7, 2, 3.
QString TPrBruttoPelna::OrderBy(int kartosana) const {
    QStringList atslegas;
    switch (AtskaitesVeids) {
    case 2:
        atslegas << "7";
        break;
    case 3:
    case 5:
    case 9:
        atslegas << "12";
        break;
    case 4:
        atslegas << "13";
        break;
    case 6:
        atslegas << "13"
                 << "7";
        break;
    case 12:
        atslegas << "14";
        break;
    default:
        break;
    }
    switch (kartosana) {
    case 0:
        atslegas << "2"
                 << "3";
        break;
    case 1:
        atslegas << "3"
                 << "2";
        break;
    case 2:
        atslegas << "4"
                 << "2";
        break;
    case 3:
        atslegas << "11"
                 << "2";
        break;
    case 4:
        atslegas << "5"
                 << "2";
        break;
    case 5:
        atslegas << "15"
                 << "2"
                 << "3";
        break;
    default:
        // With no known order, kind 2 gives 7, 2 and kind 3 gives 12, 3, 2.
        if (AtskaitesVeids == 2)
            atslegas << "2";
        else
            atslegas << "3"
                     << "2";
    }
    // the order closes T (see BazesSql), and the names come after it
    QString sql = QStringLiteral(" ORDER BY ") + atslegas.join(QStringLiteral(", ")) +
                  QStringLiteral(") T LEFT JOIN N_PRGRUP ON N_PRGRUP.ISN = T.ISPRGRUPA");
    // Needed just where BazesSql takes the buyer's name from N_KLIENT instead of T; the two
    // conditions must stay the same, or the outer SELECT would name a table that is not joined.
    if (PircejuVeids(AtskaitesVeids) && !PircejsKartai(AtskaitesVeids))
        sql += QStringLiteral(" LEFT JOIN N_KLIENT ON N_KLIENT.ISN = T.ISPIRCEJS");
    return sql;
}

void TPrBruttoPelna::Parametri() {
    TPrAtskaite::Parametri();
    // The prefixes S, N and R keep the parameters of the sales, of the NOT EXISTS query and of the
    // returns apart within one statement. They must match the prefixes BazesSql passes to sql(),
    // and the last two are in the text only when returns count.
    BruttoSaistit(ReportSQL, Atlase(false), QStringLiteral("S"));
    if (ArAtgriesanu) {
        BruttoSaistit(ReportSQL, Atlase(false), QStringLiteral("N"));
        BruttoSaistit(ReportSQL, Atlase(true), QStringLiteral("R"));
    }
}

// Goes over the rows twice, because the shares of a row need the totals of the whole report. An
// empty or closed query leaves no rows and zero totals, for which the share cells stay empty.
void TPrBruttoPelna::Aprekinat() {
    m_rindas.clear();
    KopaRealizets = KopaStarpiba = KopaSkaits = 0;
    if (!ReportSQL.active() || ReportSQL.isEmpty()) return;
    // the totals over the stored values of every row, rows of returns included
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next()) {
        const double r = Lauks(kRealizets).toDouble();
        KopaRealizets += r;
        KopaStarpiba += r - Lauks(kIepSumma).toDouble();
        KopaSkaits += Lauks(kSkaits).toDouble();
    }
    const bool pircejam = PircejuVeids(AtskaitesVeids);
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next()) {
        Rinda r;
        r.IepSumma = Lauks(kIepSumma).toDouble();
        r.RealizetaSumma = Lauks(kRealizets).toDouble();
        r.Skaits = Lauks(kSkaits).toDouble();
        // Returns are taken off sales rows only; a row with FLAG 2 is itself a return. Ten pieces
        // sold for 150 at a cost of 100, with two returned for 30 at a cost of 20, leave 8 pieces,
        // 120 and 80. That makes a difference of 40, a unit cost of 10, a profit of 33.33 percent
        // and a markup of 50 percent.
        if (ArAtgriesanu && Lauks(kFlag).toInt() == 1) {
            const BruttoAtgriezts a = BruttoAtgrieztsPrecei(m_atgriezti, Lauks(kIsn).toInt(),
                                                            pircejam ? Lauks(kPircejs).toInt() : 0);
            r.IepSumma -= a.iep;
            r.RealizetaSumma -= a.pard;
            r.Skaits -= a.daudz;
        }
        r.Starpiba = r.RealizetaSumma - r.IepSumma;
        // The absolute value lets the negative rows of returns have a unit cost too: -24 / -3 = 8.
        // If the returns took the whole quantity off, the unit cost stays empty.
        if (std::abs(r.Skaits) > 0.000009) r.VienibasPasizm = r.IepSumma / r.Skaits;
        // The net figure of the row is set against the total of the stored values. A single row
        // sold for 150 with 30 returned therefore shows a sales share of 80.
        if (KopaSkaits != 0) r.DaudzumaProcents = r.Skaits / KopaSkaits * 100;
        if (KopaRealizets != 0) r.RealizSumProc = r.RealizetaSumma / KopaRealizets * 100;
        if (KopaStarpiba != 0) r.StarpibasProcents = r.Starpiba / KopaStarpiba * 100;
        if (std::abs(r.RealizetaSumma) > 0.001)
            r.PelnasProc = (r.RealizetaSumma - r.IepSumma) / r.RealizetaSumma * 100;
        // Sales of about 0 leave the markup empty as well, where the formula alone would give
        // -100.
        if (std::abs(r.IepSumma) > 0.001 && std::abs(r.RealizetaSumma) > 0.001)
            r.PiecenProc = (r.RealizetaSumma / r.IepSumma - 1) * 100;
        // Each row of the query must add exactly one entry, since Tekosa uses the row number as
        // the index; skipping a row here would shift the figures of all rows after it.
        m_rindas.push_back(r);
    }
    // Both passes leave the query at its end, so it is put back on the first row.
    ReportSQL.first();
}

// The returns have to be read before Aprekinat, which takes them off the rows. The department
// columns are needed for the workbook of kind 9 only.
void TPrBruttoPelna::Sagatavot() {
    m_kolonnas.Notirit();
    m_atgriezti.clear();
    if (ArAtgriesanu) {
        const db::Condition c = BruttoAtgriezumuAtlase(*this, AtgrAgentuWhere);
        m_atgriezti =
            LasitBruttoAtgrieztos(Savienojums(), &Lasisana(), DatumsNo, DatumsLidz, Apstiprinasana, c);
    }
    Aprekinat();
    // Cleared before the kind is tested, so that a run of another kind does not keep the
    // department columns of an earlier one.
    m_nodalas.clear();
    if (AtskaitesVeids != 9) return;
    QString sql = QStringLiteral("SELECT ISN, GNOS FROM N_DEPART");
    // A department condition may name its column ISNODALA or ISN. Both lead to ISN in this table
    // and, through the second list below, to ISNODALA in the table of balances, so one condition
    // serves both queries.
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("ISN"))
        .add(QStringLiteral("ISN"), QStringLiteral("ISN"));
    // The condition on department keys comes before the general one; with neither set, every
    // department gets a column.
    const db::Condition& nodalas = NodaluIsnWhere.isEmpty() ? NodaluWhere : NodaluIsnWhere;
    if (!nodalas.isEmpty()) sql += " WHERE " + nodalas.sql(k, QStringLiteral("D"));
    db::Query q(Savienojums(), sql + QStringLiteral(" ORDER BY GNOS"), &Lasisana());
    nodalas.bind(q, QStringLiteral("D"));
    q.open();
    for (; !q.eof(); q.next()) {
        const int isn = q.field(u"ISN").asInt();
        const QString nosaukums = q.field(u"GNOS").asString();
        // The key is appended to the name, as in "Name_12", so that two departments of the same
        // name still have different columns.
        m_nodalas.push_back({isn, nosaukums + QStringLiteral("_") + QString::number(isn)});
    }
    // the current balances of those departments, read once for every row of the workbook
    m_tekAtlikumi.clear();
    if (m_nodalas.empty()) return;
    db::ColumnList ka;
    ka.add(QStringLiteral("ISNODALA"), QStringLiteral("ISNODALA"))
        .add(QStringLiteral("ISN"), QStringLiteral("ISNODALA"));
    QString at = QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(ATLIKUMS) FROM O_TEKATLIK");
    if (!nodalas.isEmpty()) at += " WHERE " + nodalas.sql(ka, QStringLiteral("D"));
    db::Query a(Savienojums(), at + QStringLiteral(" GROUP BY ISPRECE, ISNODALA"), &Lasisana());
    nodalas.bind(a, QStringLiteral("D"));
    // Read by position, as the sum has no name of its own: goods item, department, balance.
    for (a.open(); !a.eof(); a.next())
        m_tekAtlikumi.insert({a.field(0).asInt(), a.field(1).asInt()}, a.field(2).asDouble());
}

// The department columns follow the fixed ones, so Sagatavot must have filled m_nodalas before
// this is called.
void TPrBruttoPelna::EksportaKolonnas(TExcelExport& e) {
    for (size_t i = 0; i < std::size(BpEksporta); ++i)
        e.AddColumn(QString::fromLatin1(BpEksporta[i]), BpEksportaTeksts[i] ? 1 : 6);
    for (const Nodala& n : m_nodalas)
        e.AddColumn(n.kolonna, 6);
}

// Writes one workbook row: the group sums in the kinds that print group lines only, otherwise the
// current goods row. In both branches the cost figures come last, behind the test for hidden
// prices, so a new column that reveals the cost belongs after that test.
void TPrBruttoPelna::EksportaRinda(TExcelExport& e) {
    const auto teksts = [this](Kol k) { return Lauks(k).toString(); };
    // Values this close to 0 are not written, which leaves the cell blank instead of showing a
    // zero.
    const auto liels = [](double v) { return std::abs(v) > 0.00009; };
    e.SetValue(QStringLiteral("ARTIKULS"), teksts(kArtikuls));
    e.SetValue(QStringLiteral("NOSAUKUMS"), teksts(kPrece));
    e.SetValue(QStringLiteral("PIEGADATAJS"), teksts(kPiegadatajs));
    e.SetValue(QStringLiteral("PRECU_GRUPA"), teksts(kGrupa));
    e.SetValue(QStringLiteral("GRUPAS_KODS"), teksts(kGrupkod));

    if (TikaiGrupas(AtskaitesVeids)) {
        const Kajene& k = *m_kajene1;
        const bool slepts = GrupaSlepta(k);
        e.SetSkaitlis(QStringLiteral("DAUDZUMS"), k.skaits->value());
        e.SetSkaitlis(QStringLiteral("REALIZ_SUMMA"), k.real->value());
        // The same text as in the printed footer, "12.500" for 25 out of 200, and empty text when
        // the total is 0.
        const auto dala = [](double s, double kopa) {
            const auto d = dalijums(s, kopa);
            return d ? QString::asprintf("%7.3f", *d * 100).trimmed() : QString();
        };
        e.SetValue(QStringLiteral("DAUDZUMA_PROC"), dala(k.skaitsGlab->value(), KopaSkaits));
        e.SetValue(QStringLiteral("REALIZ_SUM_PROC"), dala(k.realizets->value(), KopaRealizets));
        e.SetValue(QStringLiteral("STARIBAS_PROC"), dala(k.pelna->value(), KopaStarpiba));
        if (slepts) return;
        if (liels(k.iep->value())) e.SetSkaitlis(QStringLiteral("PASIZMAKSA"), k.iep->value());
        e.SetSkaitlis(QStringLiteral("IEP_SUMMA_BEZ_PVN"), k.iep->value());
        const auto piecen = k.piecen();
        if (piecen && liels(*piecen)) e.SetSkaitlis(QStringLiteral("PIECEN_PROC"), *piecen);
        // An empty profit percentage is written as 0, whereas an empty markup leaves its cell
        // blank; the goods rows below do the same.
        e.SetSkaitlis(QStringLiteral("PELNAS_PROC"), k.pelnasProc().value_or(0));
        e.SetSkaitlis(QStringLiteral("STARPIBA"), k.starp->value());
        return;
    }

    const Rinda* r = Tekosa();
    if (!r) return;
    e.SetSkaitlis(QStringLiteral("DAUDZUMS"), r->Skaits);
    e.SetSkaitlis(QStringLiteral("DAUDZUMA_PROC"), r->DaudzumaProcents.value_or(0));
    e.SetSkaitlis(QStringLiteral("REALIZ_SUM_PROC"), r->RealizSumProc.value_or(0));
    e.SetSkaitlis(QStringLiteral("STARIBAS_PROC"), r->StarpibasProcents.value_or(0));
    e.SetSkaitlis(QStringLiteral("REALIZ_SUMMA"), r->RealizetaSumma);
    // The balances are looked up by goods item and department, and a pair without a balance counts
    // as 0. They say nothing about the cost, so they are written even for a row whose purchase
    // price is hidden.
    const int prece = Lauks(kIsn).toInt();
    for (const Nodala& n : m_nodalas)
        e.SetSkaitlis(n.kolonna, m_tekAtlikumi.value({prece, n.isn}, 0.0));
    if (RindaSlepta()) return; // hidden in print: no value in the file either
    if (r->VienibasPasizm && liels(*r->VienibasPasizm))
        e.SetSkaitlis(QStringLiteral("PASIZMAKSA"), *r->VienibasPasizm);
    e.SetSkaitlis(QStringLiteral("IEP_SUMMA_BEZ_PVN"), r->IepSumma);
    e.SetSkaitlis(QStringLiteral("PELNAS_PROC"), r->PelnasProc.value_or(0));
    if (r->PiecenProc && liels(*r->PiecenProc)) e.SetSkaitlis(QStringLiteral("PIECEN_PROC"), *r->PiecenProc);
    e.SetSkaitlis(QStringLiteral("STARPIBA"), r->Starpiba);
}
