/*
 * Prints a landscape summary of waybill goods, with a section for each pair of vehicle and agent,
 * and copies the printed lines to an Excel file. The constructor lays out the bands once;
 * QuickRep1BeforePrint then sets what changes from run to run, clears the weights, prepares the
 * copy and opens the rows. Each detail line printed adds to m_svari and passes through
 * kopijasRinda to m_kopija. The vehicle footer prints m_svari and then clears it. PabeigtKopiju
 * belongs after the run: it closes the file and returns its name.
 */
#include "documents/izrakstisana/piegade/PrPavadzKopsavForm.h"
#include "common/output/Excelexport.h"
#include "documents/izrakstisana/piegade/ReisuFormas.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/report/Columns.h"

namespace {

// The copy's columns: texts (1) then numbers (3).
const char* const kKopijasTeksti[] = {"Masina",   "Agents",           "Preču_grupa",
                                      "Artikuls", "Zovade_nosaukums", "Mērvienība"};
// kopijasRinda fills the columns by position, so a name added or moved in either array needs the
// same change in its list of values.
const char* const kKopijasSkaitli[] = {"Brutto_svars", "Pārdošanas_cena", "Vietu_skaits",    "Skaits_kastē",
                                       "Daudzums",     "Kopējais_svars",  "Pārdošanas_summa"};
} // namespace

// Defined here, where Excelexport.h is included, because destroying m_kopija needs the complete
// TExcelExport type.
TPrPavadzKopsav::~TPrPavadzKopsav() = default;

TPrPavadzKopsav::TPrPavadzKopsav(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrPavadzKopsav"), QStringLiteral("PAVADZIMJU KOPSAVILKUMS")) {
    QuickRep1.page.landscape = true;
    QuickRep1.printIfEmpty = true;
    const QFont f8 = rep::defaultFont(8), b8 = rep::defaultFont(8, true), b9 = rep::defaultFont(9, true);
    const Qt::Alignment pa_labi = Qt::AlignRight;

    ReportSQL.addCalcField(QStringLiteral("PardCena"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("Vietas"), db::FieldType::Real);
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        // Both results stay null when their divisor is 0, which leaves the cell empty. A quantity
        // of 30 with 12 to a box and an amount of 60 gives a price of 2 and 2.5 packages.
        const double daudz = ds.field(u"DAUDZUMS").asDouble(), kaste = ds.field(u"SKKASTE").asDouble();
        ds.field(u"PardCena")
            .setValue(daudz != 0 ? db::Value(ds.field(u"PARD_SUMMA").asDouble() / daudz) : db::Value());
        ds.field(u"Vietas").setValue(kaste != 0 ? db::Value(daudz / kaste) : db::Value());
    };

    // The outer group: a change of either field closes the section with its sums, signatures and
    // weights. The tall footer leaves room for the lines placed down to 29 below.
    m_masina = QuickRep1.addGroup(QStringLiteral("grpMasina"),
                                  {QStringLiteral("MASINA"), QStringLiteral("AGENTS")}, 38, 62);
    rep::Band* h = m_masina->header();
    // Each section starts on a new page, so a vehicle's sheet can be handed over and signed by
    // itself.
    h->newPageBefore = true;
    ReisuLapasGalva(h, 277);
    ReisuGalvasRinda(h, QStringLiteral("shMasina"), 21, QStringLiteral("Reiss/Šoferis"), 277,
                     QStringLiteral("MASINA"));
    ReisuGalvasRinda(h, QStringLiteral("shAgents"), 25.5, QStringLiteral("Aģents/maršruts"), 277,
                     QStringLiteral("AGENTS"));
    rep::Band* kolonnas = h->addChild(QStringLiteral("ChildBand1"), 9);
    kolonnas->frame.top = kolonnas->frame.bottom = true;

    // The inner group, added after the vehicle group so that its subtotals fall inside a vehicle's
    // section.
    m_grupa = QuickRep1.addGroup(QStringLiteral("grpPrGrupa"), {QStringLiteral("PR_GRUPA")}, 5, 6);
    m_grupa->header()
        ->addLabel(QStringLiteral("lbGrupaCap"), 0, 0.5, 15, 4, QStringLiteral("Grupa :"))
        ->font = b8;
    m_grupa->header()
        ->addField(QStringLiteral("shGrupa"), 16, 0.5, 150, 4, QStringLiteral("PR_GRUPA"))
        ->font = b8;

    rep::Band* d = QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("DetailBand1"), 5);
    rep::addColumns(
        QuickRep1, kolonnas, d, nullptr,
        {{.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 28},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 75},
         {.caption = "Mervieniba", .field = "MERVIENIBA", .width = 16},
         {.caption = "Svars 1 gab. (kg)", .field = "BRUTOSVARS", .width = 18, .align = pa_labi},
         {.caption = "Cena ar PVN", .field = "PardCena", .width = 20, .align = pa_labi, .mask = "#0.0000"},
         {.caption = "Vietu skaits", .field = "Vietas", .width = 18, .align = pa_labi, .mask = "#0.000"},
         {.caption = "Skaits kaste", .field = "SKKASTE", .width = 16, .align = pa_labi},
         {.caption = "Daudzums", .field = "DAUDZUMS", .width = 22, .align = pa_labi, .mask = "#0.000"},
         {.caption = "Svars (kg)", .field = "KOP_SVARS", .width = 22, .align = pa_labi, .mask = "0.000"},
         {.caption = "Summa ar PVN", .field = "PARD_SUMMA", .width = 30, .align = pa_labi, .mask = "#0.000"}},
        {.captionHeight = 8});
    // Runs after a detail line is printed, so the weights and the copy take the same lines as the
    // paper, and m_svari is complete when the vehicle footer reads it.
    d->afterPrint = [this](bool) {
        m_svari.pievienot(ReportSQL.field(u"TARA").asString(), ReportSQL.field(u"KOP_SVARS").asDouble());
        kopijasRinda();
    };

    // the four sums at a footer: packages, quantity, weight, amount
    const auto summas = [&](rep::Band* b, const QString& prieds, rep::Group* g, double top,
                            const char* summasMaska) {
        const struct {
            const char* lauks;
            double left;
            const char* maska;
        } s[] = {{"Vietas", 157, "#0"},
                 {"DAUDZUMS", 208, "#0.000"},
                 {"KOP_SVARS", 231, "#0.000"},
                 {"PARD_SUMMA", 254, summasMaska}};
        for (const auto& x : s) {
            // The prefix keeps the names of the two footers apart: the field Vietas gives
            // grpVietas and masVietas, with the elements grpVietasEl and masVietasEl. The group
            // passed along ties the sum to its own section.
            rep::Sum* sum = QuickRep1.addSum(prieds + QLatin1String(x.lauks), QLatin1String(x.lauks), g);
            rep::Element* e = b->addSum(prieds + QLatin1String(x.lauks) + QStringLiteral("El"), x.left, top,
                                        22, 4.5, sum, QLatin1String(x.maska));
            e->align = Qt::AlignRight;
            e->font = rep::defaultFont(8, true);
        }
    };
    rep::Band* gf = m_grupa->footer();
    gf->addLabel(QStringLiteral("lbGrupaKopaCap"), 0, 0.5, 25, 4.5, QStringLiteral("Grupa grupā :"))->font =
        b8;
    gf->addField(QStringLiteral("shGrupaKopa"), 26, 0.5, 100, 4.5, QStringLiteral("PR_GRUPA"))->font = b8;
    summas(gf, QStringLiteral("grp"), m_grupa, 0.5, "#0.00");

    rep::Band* mf = m_masina->footer();
    mf->frame.top = true;
    mf->addLabel(QStringLiteral("lbKopa"), 0, 1, 25, 4.5, QStringLiteral("Kopā:"))->font = b9;
    summas(mf, QStringLiteral("mas"), m_masina, 1, "#0.000");
    // Takes a pointer to the member, not its text, so the name is read when the footer prints.
    // Names assigned after construction therefore appear; a copy taken here would keep the value
    // from construction.
    const auto paraksts = [&](const char* vards, double top, const char* teksts,
                              QString TPrPavadzKopsav::*kas) {
        mf->addExpression(QLatin1String(vards), 0, top, 130, 4.5, [this, teksts, kas] {
              return QVariant(QString::fromUtf8(teksts) + u' ' + this->*kas);
          })->font = f8;
    };
    paraksts("lbNolParzinis", 9, "Noliktavas pārzinis :", &TPrPavadzKopsav::NolParzinis);
    paraksts("lbDispecers", 17, "Atļāva dispečers :", &TPrPavadzKopsav::Dispecers);
    paraksts("lbPienema", 25, "Pieņēma :", &TPrPavadzKopsav::Pienema);
    // The weight is fetched through a function at print time, since m_svari is still empty while
    // the bands are built. The format pads to ten characters with three decimals: 12.5 prints as
    // four blanks, 12.500 and kg.
    const auto svars = [&](const char* vards, double top, const char* teksts,
                           std::function<double()> vertiba) {
        mf->addExpression(QLatin1String(vards), 150, top, 127, 4.5, [teksts, vertiba] {
              return QVariant(QString::fromUtf8(teksts) + core::format(u"%10.3f", {vertiba()}) +
                              QStringLiteral("kg."));
          })->font = b8;
    };
    svars("lbProdSvars", 9, "Produkcijas svars :", [this] { return m_svari.ProdSvars; });
    svars("lbKastesSvars", 14, "Kastes svars :", [this] { return m_svari.KastesSvars; });
    svars("lbAtpakal", 19, "Atpakaļ :", [this] { return m_svari.KastesSvars; });
    svars("lbPavisam", 24, "Pavisam :", [this] { return m_svari.Pavisam(); });
    svars("lbSvarsKopa", 29, "Kopā :", [this] { return m_svari.Kopa(); });
    // each vehicle page shows its own weights
    mf->afterPrint = [this](bool) { m_svari = {}; };
}

// Prepares one run. All that depends on the caller's settings is set here and not in the
// constructor, so the same form can print again with other values.
void TPrPavadzKopsav::QuickRep1BeforePrint() {
    QuickRep1.element(QStringLiteral("lbFirma"))->caption = Firma;
    // A clock set on the report takes the place of today's date, which lets a caller fix the
    // printed day.
    const QDate sodien = QuickRep1.clock ? QuickRep1.clock().date() : core::today();
    QuickRep1.element(QStringLiteral("lbDatums"))->caption = sodien.toString(QStringLiteral("dd.MM.yyyy"));
    // Header and footer are switched together, so no subtotal appears without its heading. The
    // vehicle totals have sums of their own and print either way.
    m_grupa->header()->enabled = m_grupa->footer()->enabled = Dati.StarpsumPrecGrup;
    m_svari = {};
    // A refusal in an earlier run must not silence the copy in this one.
    m_kopijaApturets = false;
    // A copy not yet ended by PabeigtKopiju is used further, so its columns are not added a second
    // time.
    if (!m_kopija) {
        m_kopija = std::make_unique<TExcelExport>(QStringLiteral("PrPavadzKopsavilk.XLSX"));
        for (const char* k : kKopijasTeksti)
            m_kopija->AddColumn(QString::fromUtf8(k), 1);
        for (const char* k : kKopijasSkaitli)
            m_kopija->AddColumn(QString::fromUtf8(k), 3);
    }
    // Opened last, when the weights, the stop flag and the copy are ready for the first line.
    ReisuAtvertRindas(Savienojums(), ReportSQL, PrecuDalasVaicajums(Dati));
}

void TPrPavadzKopsav::kopijasRinda() {
    // There is no copy before the first run or after PabeigtKopiju, and a stopped one takes no
    // more lines.
    if (!m_kopija || m_kopijaApturets) return;
    const auto teksts = [this](const char16_t* f) {
        return ReportSQL.field(QStringView(f)).asString().trimmed();
    };
    const auto skaitlis = [this](const char16_t* f) {
        // Null becomes an empty cell and not 0, so a line with quantity 0 shows no price in the
        // copy, as on paper.
        const db::DataField x = ReportSQL.field(QStringView(f));
        return x.isNull() ? QString() : core::shortestText(x.asDouble());
    };
    const QString vertibas[] = {teksts(u"MASINA"),       teksts(u"AGENTS"),     teksts(u"PR_GRUPA"),
                                teksts(u"ARTIKULS"),     teksts(u"PRECE"),      teksts(u"MERVIENIBA"),
                                skaitlis(u"BRUTOSVARS"), skaitlis(u"PardCena"), skaitlis(u"Vietas"),
                                skaitlis(u"SKKASTE"),    skaitlis(u"DAUDZUMS"), skaitlis(u"KOP_SVARS"),
                                skaitlis(u"PARD_SUMMA")};
    // One index runs through both loops: 0 to 5 are the texts, 6 to 12 the numbers.
    int i = 0;
    for (const char* k : kKopijasTeksti)
        m_kopija->SetValue(QString::fromUtf8(k), vertibas[i++]);
    for (const char* k : kKopijasSkaitli)
        m_kopija->SetValue(QString::fromUtf8(k), vertibas[i++]);
    // a line the copy refuses stops the copy for the rest of this run; the report goes on
    if (!m_kopija->InsertLine()) m_kopijaApturets = true;
}

// Ends the copy, so the next run starts a new file. The result is empty when there was no copy or
// closing it failed; a copy stopped by a refused line is still closed and can return its name.
QString TPrPavadzKopsav::PabeigtKopiju() {
    if (!m_kopija) return {};
    // Read before reset() destroys the exporter that knows the name.
    const QString fails = m_kopija->FailaNosaukums();
    const bool ok = m_kopija->Close();
    m_kopija.reset();
    return ok ? fails : QString();
}
