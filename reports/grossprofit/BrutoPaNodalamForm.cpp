/*
 * Shows the gross profit of each goods item sold in a period in a grid, with extra columns for the
 * departments of the breakdown definition. The constructor builds the window and restores the
 * saved state, and created() starts the first read. Title clicks, the refresh button, the search
 * box and the breakdown dialog lead to IeladetDatus, which prepares a new data set beside the old
 * one and swaps it in once the department figures are read. kalkulet fills the calculated fields
 * from m_aprekins and m_definicija, so these two must be set before the data set opens. slepts
 * keeps purchase figures from users who may not see them.
 */
#include "reports/grossprofit/BrutoPaNodalamForm.h"

#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Excelexport.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "reports/grossprofit/AtverumsIzveleBruttoNodForm.h"
#include "reports/ramis/IepirkumaCenuParbaude.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

struct FiksetaKolonna {
    const char *lauks, *virsraksts;
    int platums;
};
// The order here is the column order in the grid. lauks has to be a field of the list's statement
// or one of the calculated fields added in IeladetDatus. virsraksts is also the text by which
// IzveletieLauki switches a column on, so rewording a title affects definitions already saved.
const FiksetaKolonna Kolonnas[] = {
    {"ARTIKULS", "Zovade artikuls", 0},
    {"PRECE", "Zovade nosaukums", 267},
    {"PIEGADATAJS", "Piegādātājs", 264},
    {"PR_GRUPA", "Preču grupa", 182},
    {"Kategorija", "Kategorija", 220},
    {"DAUDZUMS", "Dealiz. daudzums", 59},
    {"IEP_SUMMA", "Realiz. iep. summa bez PVN", 81},
    {"REALIZ_SUMMA", "Realiz. pārd. summa bez PVN", 82},
    {"BRUTO_SUMMA", "Bruto peļņa", 0},
    {"BrutoProcentsGrupa", "Bruto peļņas % no grupas", 45},
    {"ProcentsGrupa", "%", 35},
};

// A department that is gone leaves the kind's text alone in the title.
QString NodalasNosaukums(db::Connection& c, qint64 isn) {
    db::Query q(c, QStringLiteral("SELECT GNOS FROM N_DEPART WHERE ISN = :ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

} // namespace

TBrutoPaNodalam::TBrutoPaNodalam(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("BrutoPaNodalam")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Bruto peļņa precēm pa nodaļām"));
    auto* v = new QVBoxLayout(this);
    auto* filtri = new QGridLayout;
    v->addLayout(filtri);
    filtrs.veidot(this, filtri, *Sesija.ZOVADE_DB, true);
    btRefresh = FiltraPoga(this, QStringLiteral("btRefresh"), QStringLiteral("Atjaunot datus"));
    filtri->addWidget(btRefresh, 0, 6);
    btAtverums = FiltraPoga(this, QStringLiteral("btAtverums"), QStringLiteral("Atvērums"));
    filtri->addWidget(btAtverums, 1, 6);
    // The empty column 7 takes the spare width and keeps the filters and buttons to the left.
    filtri->setColumnStretch(7, 1);

    grdBrutoPaNodalam = new ui::Grid(this, QStringLiteral("grdBrutoPaNodalam"));
    grdBrutoPaNodalam->setObjectName(QStringLiteral("grdBrutoPaNodalam"));
    grdBrutoPaNodalam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdBrutoPaNodalam->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdBrutoPaNodalam->setWrapTitles(true);
    grdBrutoPaNodalam->header()->setTitleLines(4);
    v->addWidget(grdBrutoPaNodalam, 1);
    lbBezPasizmaksas = new QLabel(this);
    lbBezPasizmaksas->setObjectName(QStringLiteral("lbBezPasizmaksas"));
    lbBezPasizmaksas->setWordWrap(true);
    lbBezPasizmaksas->hide();
    v->addWidget(lbBezPasizmaksas);

    auto* apaksa = new QHBoxLayout;
    v->addLayout(apaksa);
    auto* lbAtlase = new QLabel(QStringLiteral("Atlase"), this);
    shAtlase = new QLineEdit(this);
    shAtlase->setObjectName(QStringLiteral("shAtlase"));
    ui::enterMovesOn(shAtlase);
    lbAtlase->setBuddy(shAtlase);
    apaksa->addWidget(lbAtlase);
    apaksa->addWidget(shAtlase);
    btExpCSV = FiltraPoga(this, QStringLiteral("btExpCSV"), QStringLiteral("Eksports uz XLSX"));
    btClose = FiltraPoga(this, QStringLiteral("btClose"), QStringLiteral("Aizvērt"));
    apaksa->addStretch(1);
    apaksa->addWidget(btExpCSV);
    apaksa->addWidget(btClose);

    connect(btRefresh, &QPushButton::clicked, this, [this] { grdBrutoPaNodalamTitleClick({}); });
    connect(btAtverums, &QPushButton::clicked, this, [this] { btAtverumsClick(); });
    connect(btExpCSV, &QPushButton::clicked, this, [this] { btExpCSVClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    connect(shAtlase, &QLineEdit::returnPressed, this, [this] { IeladetDatus(); });
    grdBrutoPaNodalam->titleClicked = [this](const QString& lauks) { grdBrutoPaNodalamTitleClick(lauks); };

    // The default size comes first, so that a placement found in the registry can replace it.
    resize(1240, 729);
    reg::RegKey r;
    if (r.openKey(BrutoPaNodalamAtslega, false)) {
        LasitNovietojumu(r, this);
        IzveletieLauki = r.readString(QStringLiteral("IzveletieLauki"));
        // the order the clerk chose last; the list's statement takes the field only as one of its own
        if (r.valueExists(QStringLiteral("KartotLauks")) && r.valueExists(QStringLiteral("KartotVirziens"))) {
            const QString virziens = r.readString(QStringLiteral("KartotVirziens"));
            // Field and direction are taken together or not at all; with any other direction
            // kartosana keeps its initial value.
            if (virziens == Augosi || virziens == Dilstosi)
                kartosana = {r.readString(QStringLiteral("KartotLauks")), virziens};
        }
    }
    // With nothing saved, all fixed columns are switched on. Each title gets its own pair of bars,
    // so the text begins |Zovade artikuls||Zovade nosaukums| and goes on like that.
    if (IzveletieLauki.isEmpty())
        for (const FiksetaKolonna& k : Kolonnas)
            IzveletieLauki += QLatin1Char('|') + QString::fromUtf8(k.virsraksts) + QLatin1Char('|');
    TranslateForm(this);
    UzstaditFontu(this);
}

// Saves the placement and the chosen columns. The sort order is not written here, because
// grdBrutoPaNodalamTitleClick stores it at once.
TBrutoPaNodalam::~TBrutoPaNodalam() {
    reg::RegKey r;
    if (!r.openKey(BrutoPaNodalamAtslega, true)) return;
    RakstitNovietojumu(r, this);
    r.writeString(QStringLiteral("IzveletieLauki"), IzveletieLauki);
}

void TBrutoPaNodalam::created() {
    grdBrutoPaNodalamTitleClick({});
}

bool TBrutoPaNodalam::slepts(const QString& lauks) const {
    // purchase figures and what is made from them, for a user who may not see purchase prices
    if (!Sesija.NERADITIEPCENU) return false;
    static const QStringList iepirkuma{QStringLiteral("IEP_SUMMA"), QStringLiteral("BRUTO_SUMMA"),
                                       QStringLiteral("BrutoProcentsGrupa"), QStringLiteral("ProcentsGrupa")};
    // Department columns are recognised by the ending of their field name, so a new kind of
    // purchase figure stays visible unless its ending is tested here.
    return iepirkuma.contains(lauks) || lauks.endsWith(QLatin1String("_IEP")) ||
           lauks.endsWith(QLatin1String("_BRUTO"));
}

void TBrutoPaNodalam::grdBrutoPaNodalamTitleClick(const QString& lauks) {
    // the data set's own field decides whether the column is a calculated one
    const int i = sqlSaraksts && !lauks.isEmpty() ? sqlSaraksts->fieldIndex(lauks) : -1;
    bool aprekinats = i >= 0 && sqlSaraksts->fieldDef(i).calculated;
    if (lauks.compare(QLatin1String("BrutoProcentsGrupa"), Qt::CaseInsensitive) == 0 ||
        lauks.compare(QLatin1String("ProcentsGrupa"), Qt::CaseInsensitive) == 0) {
        // Neither percentage is a field of the statement, so a click on one of them sets the order
        // to gross profit before the shared sort routine is called.
        kartosana = {QStringLiteral("BRUTO_SUMMA"), Dilstosi};
        aprekinats = true;
    }
    KartotPecVirsraksta(kartosana, lauks.toUpper(), aprekinats);
    // kept at the click: a program ended with the hub open never closes it
    if (!lauks.isEmpty()) {
        reg::RegKey r;
        if (r.openKey(BrutoPaNodalamAtslega, true)) {
            r.writeString(QStringLiteral("KartotLauks"), kartosana.lauks);
            r.writeString(QStringLiteral("KartotVirziens"), kartosana.virziens);
        }
    }
    IeladetDatus();
}

void TBrutoPaNodalam::IeladetDatus() {
    const PrecuAtlase a = filtrs.atlase(shAtlase->text());
    BrutoPieprasijums p;
    p.DatNo = filtrs.DatumsNo->date();
    p.DatLidz = filtrs.DatumsLidz->date();
    p.kartosana = kartosana;
    // taken over only once the figures are read: a stopped read leaves the list as it was
    const auto definicija = ParsetAtverumu(IzveletieLauki);
    p.definicija = definicija;
    if (!a.visiPiegadataji && a.piegadatajs <= 0) {
        // nothing to filter by: say so and send nothing
        ui::msg().show(NavPiegadatajaTeksts(), {}, ui::Icon::Warning);
        return;
    }
    p.atlase = PrecuAtlasesNosacijums(a, QStringLiteral("N_KLPREC.ISPRKLIENT"));

    db::Connection& c = *Sesija.ZOVADE_DB;
    // Built beside the current data set, which the grid keeps showing until bind below. An early
    // return just drops the new one.
    auto ds = std::make_unique<db::DataSet>(c);
    const BrutoSql sql = BrutoSarakstaSql(p);
    ds->setSelectSql(sql.teksts);
    for (const auto& [n, v] : sql.parametri.items())
        ds->setParam(n, v);
    ds->setKeyField(QStringLiteral("ISPRECE"));
    ds->addCalcField(QStringLiteral("ProcentsGrupa"), db::FieldType::Real);
    ds->addCalcField(QStringLiteral("BrutoProcentsGrupa"), db::FieldType::Real);
    ds->addCalcField(QStringLiteral("Kategorija"), db::FieldType::Text, 250);
    std::vector<ui::ColumnSpec> kolonnas;
    for (const FiksetaKolonna& k : Kolonnas) {
        const QString lauks = QString::fromLatin1(k.lauks), v = QString::fromUtf8(k.virsraksts);
        // raditLauku is asked with the untranslated title, the form in which the default
        // IzveletieLauki is built, so translation has to wait until after this loop. slepts
        // overrules the user's choice.
        kolonnas.push_back({lauks, v, k.platums, 0, {}, definicija.raditLauku(v) && !slepts(lauks)});
    }
    // the fixed titles in the user's language; the departments' columns carry the firm's own names
    kolonnas = TulkotasKolonnas(objectName(), QStringLiteral("grdBrutoPaNodalam"), std::move(kolonnas));
    for (const AtverumaIeraksts& e : definicija.nodalas) {
        const QString nos = e.nosaukums();
        // kalkulet writes to this field by name, so both places take the name from nosaukums().
        ds->addCalcField(nos, db::FieldType::Real);
        ds->setDisplayFormat(nos, QStringLiteral("#0.000"));
        // NodalasNosaukums sends one query for each entry of the definition, so the heading shows
        // the department's name as it is at this reload.
        kolonnas.push_back({nos,
                            AtverumaVirsraksts(e.veids, NodalasNosaukums(c, e.nodala)),
                            100,
                            int(Qt::AlignRight | Qt::AlignVCenter),
                            {},
                            !slepts(nos)});
    }
    for (const char* f : {"DAUDZUMS"})
        ds->setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    for (const char* f : {"IEP_SUMMA", "REALIZ_SUMMA", "BRUTO_SUMMA", "ProcentsGrupa", "BrutoProcentsGrupa"})
        ds->setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    // kalkulet works from m_aprekins and m_definicija, not from the locals of this method, which
    // is why both are assigned before open() below.
    ds->onCalcFields = [this](db::DataSet& d) { kalkulet(d); };
    // one statement per department of the definition: over many it takes a while, and may be stopped
    BrutoRinduAprekins aprekins;
    if (!ui::runJob(
            this, QStringLiteral("Bruto peļņa pa nodaļām"),
            [&](ui::IProgress& gaita) { aprekins.ielasit(c, nullptr, p, gaita); }, ui::ShowJob::WhenLong))
        return;
    // Reached only when the job was not stopped. Up to here m_aprekins and m_definicija still
    // belong to the list on screen, and they have to change together.
    m_aprekins = std::move(aprekins);
    m_definicija = definicija;
    // Built from the same p as the list, so the note speaks of the same period and selection. For
    // a user without purchase figures the statement is built but not sent.
    const BrutoSql bez = BrutoBezPasizmaksasSql(p);
    // a user who sees no purchase figures has none for the note to explain
    const QString piezime = Sesija.NERADITIEPCENU
                                ? QString()
                                : BezPasizmaksasPiezime(db::scalar<int>(c, bez.teksts, bez.parametri));
    lbBezPasizmaksas->setText(piezime);
    lbBezPasizmaksas->setVisible(!piezime.isEmpty());
    {
        ui::Busy busy;
        ds->open();
    }
    grdBrutoPaNodalam->bind(*ds, std::move(kolonnas));
    RaditKartosanu(*grdBrutoPaNodalam, kartosana);
    // This assignment frees the former data set, so it must come after bind has moved the grid to
    // the new one. Moving the pointer leaves the DataSet at its address, and the grid's reference
    // stays valid.
    sqlSaraksts = std::move(ds);
}

// Works on one row at a time. The list's statement has to deliver ISPRECE, ISPARENT, ISPRGRUPA,
// BRUTO_SUMMA and REALIZ_SUMMA, even where no column shows them.
void TBrutoPaNodalam::kalkulet(db::DataSet& ds) {
    const qint64 prece = ds.field(u"ISPRECE").asInt64();
    ds.field(u"Kategorija").setValue(m_aprekins.Kategorija(ds.field(u"ISPARENT").asInt64()));
    for (const AtverumaIeraksts& e : m_definicija.nodalas)
        ds.field(e.nosaukums()).setValue(m_aprekins.nodalasVertiba(e, prece));
    // This share needs the goods group and the figures held in m_aprekins, whereas ProcentsGrupa
    // below comes from the row's own profit and sales. Either calculation may give no value, and
    // then its field is not written.
    if (const auto d = m_aprekins.BrutoProcentsGrupa(ds.field(u"ISPRGRUPA").asInt64(),
                                                     ds.field(u"BRUTO_SUMMA").asDouble()))
        ds.field(u"BrutoProcentsGrupa").setValue(*d);
    if (const auto d = BrutoProcentsNoRealizacijas(ds.field(u"BRUTO_SUMMA").asDouble(),
                                                   ds.field(u"REALIZ_SUMMA").asDouble()))
        ds.field(u"ProcentsGrupa").setValue(*d);
}

void TBrutoPaNodalam::btAtverumsClick() {
    // The dialog is made once and kept. It gets the current definition before each showing, and
    // its definition is taken back however it was closed, so the list is read again even when
    // nothing was changed.
    if (!m_atverums) m_atverums = new TAtverumsIzveleBruttoNod(this, Sesija);
    m_atverums->Rezgis = grdBrutoPaNodalam;
    m_atverums->IzveletieLauki = IzveletieLauki;
    m_atverums->showModal(this);
    IzveletieLauki = m_atverums->IzveletieLauki;
    IeladetDatus();
}

void TBrutoPaNodalam::btExpCSVClick() {
    // Without a list one read is tried. It can still leave none, when no supplier is chosen or the
    // job is stopped, and then there is nothing to export.
    if (!sqlSaraksts) IeladetDatus();
    if (!sqlSaraksts) return;
    const QString fails = QStringLiteral("BrutoPaNodalam.XLSX");
    // The export receives the slepts test itself, so the rule on purchase figures is at hand there
    // apart from the grid's own column settings.
    RezgaEksports(*grdBrutoPaNodalam, *sqlSaraksts, fails, [this](const QString& l) { return slepts(l); });
}

TBrutoPaNodalam* BrutoPaNodalamDll(QWidget* owner, TMainFormDati& dati) {
    // Static, so repeated calls hand getOrCreate the same pointer and an existing window can be
    // found again.
    static TBrutoPaNodalam* logs = nullptr;
    return ui::getOrCreate(logs, owner, dati);
}
