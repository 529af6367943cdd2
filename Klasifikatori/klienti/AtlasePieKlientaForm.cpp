/*
 * Lets the user tick agents, users or goods groups in a list window and puts the result back where
 * it came from. The base class runs the whole cycle: showing calls lasit and fills the list, and
 * the close button copies the ticks back and calls rakstit. The derived windows only say where the
 * stored text lives: a column of the client row in n_klientDati, a string member, or a column of
 * the unit row given by the caller. Nothing is posted here; the changed row stays in edit for its
 * card to save.
 */
#include "Klasifikatori/klienti/AtlasePieKlientaForm.h"
#include "Klasifikatori/klienti/KlientiDati.h"
#include "common/data/Valodas.h"
#include "common/logi/AtlasesSaraksti.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The client row is shared through the global n_klientDati, which must exist, with its set open,
// before the agent and goods group windows are shown.
db::DataSet& atlKlients() {
    return n_klientDati->EditN_KLIENT;
}
void atlLiktKlientam(const char* kolonna, const QString& v) {
    db::DataSet& ds = atlKlients();
    if (!ds.editing()) ds.edit();
    ds.field(QString::fromLatin1(kolonna)).setValue(v);
}
} // namespace

TKlientaAtlasesSaraksts::TKlientaAtlasesSaraksts(QWidget* owner, const QString& formName,
                                                 const QString& caption)
    : ui::Form(owner, formName) {
    setWindowTitle(caption);
    auto* l = new QVBoxLayout(this);
    lbSaraksts = new QListWidget(this);
    lbSaraksts->setObjectName(QStringLiteral("lbSaraksts"));
    SlepjSarakstaAtslegas(lbSaraksts);
    l->addWidget(lbSaraksts);
    auto* b = new QPushButton(QStringLiteral("Aizvērt"), this);
    b->setObjectName(QStringLiteral("btClose"));
    connect(b, &QPushButton::clicked, this, [this] { btCloseClick(); });
    l->addWidget(b);
    TranslateForm(this);
    UzstaditFontu(this);
}

// Reading happens here and not in the constructor, where the derived lasit could not be called
// yet. It also means each showing starts from the stored text, and ticks left from a showing that
// was not ended by the close button are dropped.
void TKlientaAtlasesSaraksts::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    m_vienumi = lasit();
    lbSaraksts->clear();
    for (const AtlasesVienums& v : m_vienumi) {
        auto* it = new QListWidgetItem(v.teksts, lbSaraksts);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(v.atzimets ? Qt::Checked : Qt::Unchecked);
    }
}

void TKlientaAtlasesSaraksts::btCloseClick() {
    // List row i belongs to m_vienumi[i], as both were filled in the same order. Sorting the list
    // widget would put the ticks on the wrong keys.
    for (int i = 0; i < lbSaraksts->count() && i < int(m_vienumi.size()); ++i)
        m_vienumi[size_t(i)].atzimets = lbSaraksts->item(i)->checkState() == Qt::Checked;
    rakstit(m_vienumi);
    accept();
}

TAgentuAtlasePieklienta::TAgentuAtlasePieklienta(QWidget* owner)
    : TKlientaAtlasesSaraksts(owner, QStringLiteral("AgentuAtlasePieklienta"),
                              QStringLiteral("Iespējamo aģentu atlase")) {}

std::vector<AtlasesVienums> TAgentuAtlasePieklienta::lasit() {
    return AgentuAtlase(n_klientDati->savienojums(), atlKlients().field(u"ATLAUTIEAGENTI").asString());
}

void TAgentuAtlasePieklienta::rakstit(const std::vector<AtlasesVienums>& vienumi) {
    atlLiktKlientam("ATLAUTIEAGENTI", KomatuSarakstsNoAtslegam(vienumi));
}

TLietotajuAtlasePieKlienta::TLietotajuAtlasePieKlienta(QWidget* owner)
    : TKlientaAtlasesSaraksts(owner, QStringLiteral("LietotajuAtlasePieKlienta"),
                              QStringLiteral("Iespējamo lietotāju atlase")) {}

// The list lives in this window's own member, so the caller must set LietotajuSaraksts before
// showing and read it after the window is accepted.
std::vector<AtlasesVienums> TLietotajuAtlasePieKlienta::lasit() {
    return LietotajuAtlase(n_klientDati->savienojums(), LietotajuSaraksts);
}

void TLietotajuAtlasePieKlienta::rakstit(const std::vector<AtlasesVienums>& vienumi) {
    LietotajuSaraksts = KomatuSarakstsNoTekstiem(vienumi);
}

TPrecuGrupuAtlasePieKlienta::TPrecuGrupuAtlasePieKlienta(QWidget* owner)
    : TKlientaAtlasesSaraksts(owner, QStringLiteral("PrecuGrupuAtlasePieKlienta"),
                              QStringLiteral("Iespējamo preču grupu atlase")) {}

std::vector<AtlasesVienums> TPrecuGrupuAtlasePieKlienta::lasit() {
    auto v = KlientaPrecuGrupuAtlase(n_klientDati->savienojums(), atlKlients().field(u"ISN").asInt64(),
                                     atlKlients().field(u"ATGR_PRGRUPAS").asString());
    // The key is put behind 100 blanks and a bar, for example "|12" after the name. This changes
    // only the shown text; rakstit builds its list from atslega.
    for (AtlasesVienums& a : v)
        a.teksts += QString(100, QLatin1Char(' ')) + QLatin1Char('|') + QString::number(a.atslega);
    return v;
}

void TPrecuGrupuAtlasePieKlienta::rakstit(const std::vector<AtlasesVienums>& vienumi) {
    atlLiktKlientam("ATGR_PRGRUPAS", SvitruSarakstsNoAtslegam(vienumi));
}

TPrecuGrupuAtlasePieStrukturv::TPrecuGrupuAtlasePieStrukturv(QWidget* owner)
    : TKlientaAtlasesSaraksts(owner, QStringLiteral("PrecuGrupuAtlasePieStrukturv"),
                              QStringLiteral("Preču grupu atlase")) {}

QString TPrecuGrupuAtlasePieStrukturv::kolonna() const {
    // The number is held within 1 to 5, so 0 gives GRUPA1 and 7 gives GRUPA5. Reading and writing
    // both go through here and so use the same column, as long as GrupasNr does not change while
    // the window is open.
    return QStringLiteral("GRUPA%1").arg(qBound(1, GrupasNr, 5));
}

std::vector<AtlasesVienums> TPrecuGrupuAtlasePieStrukturv::lasit() {
    // Strukturvieniba belongs to the caller, who must set it to an open set before the window is
    // shown.
    auto v = PrecuGrupuAtlase(*Strukturvieniba->connection(), Strukturvieniba->field(kolonna()).asString());
    for (AtlasesVienums& a : v)
        a.teksts += QString(100, QLatin1Char(' ')) + QLatin1Char('|') + QString::number(a.atslega);
    return v;
}

void TPrecuGrupuAtlasePieStrukturv::rakstit(const std::vector<AtlasesVienums>& vienumi) {
    // A field can be set only while the row is being edited; a row already in edit is left so,
    // with its other changes kept.
    if (!Strukturvieniba->editing()) Strukturvieniba->edit();
    Strukturvieniba->field(kolonna()).setValue(KomatuSarakstsNoAtslegam(vienumi));
}
