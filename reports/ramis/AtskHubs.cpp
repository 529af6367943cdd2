/*
 * Carries the part all report hubs share: the period, the options kept in the registry, the
 * approval lock, the cached report forms and the selection dialogs. A hub names its options with
 * the Opcija methods, each of which stores a reading and a writing function in m_opcijas;
 * LasitOpcijas runs the first kind and the destructor the second. The session is asked for anew at
 * each use and not stored, so a change of user or firm takes effect without making the hub again.
 * The free functions at the end fill lookup boxes and pass a selection's conditions and captions
 * to a form.
 */
#include "reports/ramis/AtskHubs.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/Clock.h"

#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/Valodas.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "reports/ramis/HubaVadikli.h"
#include "reports/ramis/IepirkumaCenuParbaude.h"
#include "reports/ramis/PrAtskaite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>

namespace {

QString Datums(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// One value on its own: a missing or mistyped value leaves the control as it is.
template <class F> void Droši(F&& f) {
    // Only registry errors are swallowed; any other exception goes on to the caller of
    // LasitOpcijas.
    try {
        f();
    } catch (const reg::Error&) {
    }
}

} // namespace

TAtskHubs::TAtskHubs(QWidget* owner, const QString& name, const QString& registraAtslega,
                     SesijasVidesAvots sesija)
    : ui::Form(owner, name), m_atslega(registraAtslega), m_sesija(std::move(sesija)) {
    if (!m_sesija) m_sesija = [] { return SesijasVide{}; };
    // The period group and the close button are only created here; VeidotLappuses puts them into
    // the window's layout.
    LaikaPeriods = new QGroupBox(QStringLiteral("Laika periods"), this);
    LaikaPeriods->setObjectName(QStringLiteral("LaikaPeriods"));
    auto* l = new QHBoxLayout(LaikaPeriods);
    DatumsNo = ui::datePicker(LaikaPeriods, "DatumsNo");
    DatumsLidz = ui::datePicker(LaikaPeriods, "DatumsLidz");
    l->addWidget(DatumsNo);
    l->addWidget(DatumsLidz);
    const QDate sodien = core::today();
    // The whole current month: on 15.02.2024 the period becomes 01.02.2024 to 29.02.2024.
    DatumsNo->setDate(QDate(sodien.year(), sodien.month(), 1));
    DatumsLidz->setDate(QDate(sodien.year(), sodien.month(), sodien.daysInMonth()));

    btClose = new QPushButton(QStringLiteral("Ai&zvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
}

TAtskHubs::~TAtskHubs() {
    // at program end; a key that cannot be written leaves the options of the last start
    try {
        // Runs before the QWidget base deletes the child controls, so the options can still read
        // them. An exception must not leave a destructor, as that would end the program.
        RakstitOpcijas();
    } catch (const std::exception&) {
    }
}

QDate TAtskHubs::PeriodaSakums() const {
    return DatumsNo->date();
}

QDate TAtskHubs::PeriodaBeigas() const {
    return DatumsLidz->date();
}

// The window's name with a T in front selects the translations: the hub "AtskZovade" looks under
// "TAtskZovade". The key is taken as Latin-1 and the text as UTF-8, so only the text may hold
// Latvian letters.
QString TAtskHubs::Tulkot(const char* atslega, const char* teksts) const {
    return TranslateLine(QStringLiteral("T") + objectName(), QString::fromLatin1(atslega),
                         QString::fromUtf8(teksts));
}

QString TAtskHubs::Periods() const {
    return Datums(PeriodaSakums()) + QLatin1Char('-') + Datums(PeriodaBeigas());
}

QString TAtskHubs::Virsraksts(const char* atslega, const char* teksts) const {
    return Tulkot(atslega, teksts) + QLatin1Char(' ') + Periods();
}

QString TAtskHubs::VirsrakstsUz(const char* atslega, const char* teksts) const {
    return Tulkot(atslega, teksts) + QLatin1Char(' ') + Datums(PeriodaBeigas());
}

// Nothing is read or written yet; the two functions wait in m_opcijas. They use the control
// without testing it, so it must live until the hub's destructor has written the options.
void TAtskHubs::OpcijaKarogs(const QString& n, QCheckBox* c) {
    QPointer<QCheckBox> p(c);
    m_opcijas.push_back({n, [n, p](reg::RegKey& r) { Droši([&] { p->setChecked(r.readBool(n)); }); },
                         [n, p](reg::RegKey& r) { r.writeBool(n, p->isChecked()); }});
}

void TAtskHubs::OpcijaIndekss(const QString& n, ui::RadioGroup* g) {
    QPointer<ui::RadioGroup> p(g);
    m_opcijas.push_back({n,
                         [n, p](reg::RegKey& r) {
                             Droši([&] {
                                 const int i = r.readInteger(n);
                                 // An index the group does not have, say 5 stored for a group of
                                 // three, is ignored and the group keeps its default.
                                 if (i >= 0 && i < p->items().size()) p->setItemIndex(i);
                             });
                         },
                         [n, p](reg::RegKey& r) { r.writeInteger(n, p->itemIndex()); }});
}

void TAtskHubs::OpcijaTeksts(const QString& n, QLineEdit* e) {
    QPointer<QLineEdit> p(e);
    // a missing text reads as empty, which empties the field
    m_opcijas.push_back({n, [n, p](reg::RegKey& r) { Droši([&] { p->setText(r.readString(n)); }); },
                         [n, p](reg::RegKey& r) { r.writeString(n, p->text()); }});
}

void TAtskHubs::OpcijaVeselsSkaitlis(const QString& n, QLineEdit* e) {
    QPointer<QLineEdit> p(e);
    // a missing value leaves the field for its default
    m_opcijas.push_back({n,
                         [n, p](reg::RegKey& r) {
                             Droši([&] {
                                 if (r.valueExists(n)) p->setText(QString::number(r.readInteger(n)));
                             });
                         },
                         [n, p](reg::RegKey& r) {
                             // " 12 " is written as 12; an empty field or "1,5" fails to convert
                             // and nothing is written.
                             bool ok = false;
                             const int v = p->text().trimmed().toInt(&ok);
                             if (ok) r.writeInteger(n, v);
                         }});
}

// Keeps a text that is only shown, not typed. It is read as in OpcijaTeksts, so a missing value
// empties the label.
void TAtskHubs::OpcijaEtikete(const QString& n, QLabel* l) {
    QPointer<QLabel> p(l);
    m_opcijas.push_back({n, [n, p](reg::RegKey& r) { Droši([&] { p->setText(r.readString(n)); }); },
                         [n, p](reg::RegKey& r) { r.writeString(n, p->text()); }});
}

void TAtskHubs::OpcijaDatums(const QString& n, QDateEdit* d) {
    QPointer<QDateEdit> p(d);
    // a missing date reads as invalid and leaves the picker as it is
    m_opcijas.push_back({n,
                         [n, p](reg::RegKey& r) {
                             Droši([&] {
                                 if (!r.valueExists(n)) return;
                                 const QDate v = r.readDate(n);
                                 if (v.isValid()) p->setDate(v);
                             });
                         },
                         [n, p](reg::RegKey& r) { r.writeDate(n, p->date()); }});
}

// The box must be filled before LasitOpcijas runs: a key that is not among the items leaves
// nothing chosen, and the 0 for no choice would then replace the stored key at the end.
void TAtskHubs::OpcijaAtslega(const QString& n, QComboBox* c) {
    QPointer<QComboBox> p(c);
    m_opcijas.push_back(
        {n, [n, p](reg::RegKey& r) { Droši([&] { IestatitLookupAtslegu(p, r.readInteger(n)); }); },
         [n, p](reg::RegKey& r) { r.writeInteger(n, LookupAtslega(p)); }});
}

void TAtskHubs::LasitOpcijas() {
    reg::RegKey r;
    // When the key cannot be opened, the controls keep the values they were given when the hub was
    // built.
    if (!r.openKey(m_atslega, false)) return;
    for (const Opcija& o : m_opcijas)
        o.lasit(r);
}

// Writing has no guard per value as reading has: the first write that throws ends the loop, and
// the options after it keep their stored values.
void TAtskHubs::RakstitOpcijas() {
    reg::RegKey r;
    if (!r.openKey(m_atslega, true)) return;
    for (const Opcija& o : m_opcijas)
        o.rakstit(r);
}

bool TAtskHubs::Ierobezots() const {
    return Sesija().lietotajs.DRIKST_BLACK;
}

db::Connection& TAtskHubs::Savienojums() const {
    db::Connection* c = Sesija().c;
    if (!c) throw core::Error(QStringLiteral("Nav pieslēguma datu bāzei"));
    return *c;
}

// For an unrestricted user the controls are only unlocked, not put back: a choice forced for an
// earlier restricted user stays until somebody changes it.
void TAtskHubs::BloketApstiprinasanu() {
    const bool ierobezots = Ierobezots();
    for (ui::RadioGroup* g : ApstiprinasanasGrupas) {
        // A QPointer turns null when its widget is deleted, so such an entry is passed over.
        if (!g) continue;
        if (ierobezots) g->setItemIndex(1);
        g->setEnabled(!ierobezots);
    }
    for (QCheckBox* c : ApstiprinasanasKarogi) {
        if (!c) continue;
        if (ierobezots) c->setChecked(true);
        c->setEnabled(!ierobezots);
    }
}

// Comes after the stored options were read during construction, so the forced choice wins over
// whatever the registry put back.
void TAtskHubs::activated() {
    BloketApstiprinasanu();
}

TAtskaitesForma* TAtskHubs::Forma(const DrukasFormasVards& vards) {
    const SesijasVide s = Sesija();
    // This makes an empty slot for a new name. If making the form throws, the slot stays empty and
    // the next call tries again. References into a std::map stay valid when other forms are added.
    std::unique_ptr<TDrukasForma>& f = m_formas[vards];
    if (!f) f = RaditDrukasFormu(vards, Savienojums());
    // Gives null both when no form was made and when the name belongs to a print form of another
    // kind, so one check covers the two.
    auto* a = dynamic_cast<TAtskaitesForma*>(f.get());
    if (!a) {
        // `f` refers to the erased slot and must not be used after this.
        m_formas.erase(vards);
        throw core::Error(QStringLiteral("Nav atskaites formas %1").arg(vards));
    }
    // the user and the firm as they are now: the settings window may have changed them since the
    // form was made
    UzstaditSesiju(*f, s.lietotajs, s.firma);
    // what a run tells or asks goes to the hub's messages
    if (auto* r = dynamic_cast<TPrAtskaite*>(a)) r->Zinas = &ui::msg();
    return a;
}

// A pointer that Forma returned for this name is dead afterwards; a name that is not kept does
// nothing.
void TAtskHubs::AtbrivotFormu(const DrukasFormasVards& vards) {
    m_formas.erase(vards);
}

// To be called once per hub, since a widget takes only one layout. The stretch of 1 gives spare
// height to the tabs, and the one in the lower row pushes the close button to the right.
QTabWidget* TAtskHubs::VeidotLappuses(QStatusBar** statuss) {
    auto* v = new QVBoxLayout(this);
    auto* lappuses = new QTabWidget(this);
    lappuses->setObjectName(QStringLiteral("Lappuses"));
    v->addWidget(lappuses, 1);
    auto* apaksa = new QHBoxLayout;
    apaksa->addWidget(LaikaPeriods);
    apaksa->addStretch(1);
    apaksa->addWidget(btClose);
    v->addLayout(apaksa);
    if (statuss) {
        *statuss = new QStatusBar(this);
        (*statuss)->setObjectName(QStringLiteral("StatusBar1"));
        (*statuss)->setSizeGripEnabled(false);
        v->addWidget(*statuss);
    }
    return lappuses;
}

void TAtskHubs::IzmersVisamLapam() {
    // the style's margins count once the widgets are polished, as they will be when shown
    ensurePolished();
    // a scroll area asks for a part of its content only: for the measure each asks for all of it
    const QList<QScrollArea*> opcijas = findChildren<QScrollArea*>(QStringLiteral("opcijas"));
    for (QScrollArea* r : opcijas)
        if (QWidget* saturs = r->widget()) {
            // The frame takes room on both sides: a frame 1 wide adds 2 to the width and 2 to the
            // height.
            const int f = 2 * r->frameWidth();
            r->setMinimumSize(saturs->sizeHint() + QSize(f, f));
        }
    // Drops the cached measure; otherwise sizeHint() could still answer from before the minimum
    // sizes were raised.
    if (layout()) layout()->invalidate();
    // Taken while the raised minimum sizes are in force, then used at the end: a measure of
    // 900x600 in a window of 1000x500 gives 1000x608. The cap of 1260x740 is applied last and so
    // wins over both.
    const QSize vajag = sizeHint();
    // the window's least size follows its layout again, so the user may make it smaller than this: the
    // sizes kept for the tabs' pages, hidden ones too, are measured anew
    for (QScrollArea* r : opcijas) {
        r->setMinimumSize(0, 0);
        for (QWidget* w = r; w && w != this; w = w->parentWidget())
            w->updateGeometry();
    }
    if (layout()) {
        layout()->invalidate();
        layout()->activate();
    }
    // a few pixels over the measure: the tab widget's measure leaves its page's frame out under some styles;
    // the window's frame and title bar stay on the screen too
    resize((vajag + QSize(8, 8)).expandedTo(size()).boundedTo(QSize(1260, 740)));
}

HubaLapa TAtskHubs::PievienotTabu(QTabWidget* lappuses, const HubaTaba& t) {
    const HubaLapa l = VeidotHubaLapu(lappuses, t.vards, t.atlasesPoga, t.atlasesTeksts, t.atskaitesPoga);
    // The tab is captured by value, as the caller's HubaTaba may be gone by the time the button is
    // clicked. Without a selection instance the button stays unconnected.
    if (t.atlase) connect(l.atlase, &QPushButton::clicked, this, [this, t] { RaditAtlasi(t); });
    const int i = lappuses->addTab(l.lapa, QString::fromUtf8(t.virsraksts));
    // A tab for later is still added, so the indexes of the other tabs do not shift once it is
    // enabled.
    lappuses->setTabEnabled(i, !t.velak);
    return l;
}

// The pages are pointers to members, so one list fits whichever dialog instance is passed. Hiding
// has to come first, or it would undo the pages just shown.
void TAtskHubs::RaditAtlasi(TAtlaseAtsk* a, const std::vector<QWidget * TAtlaseAtsk::*>& lapas, bool slept) {
    if (slept) a->PaslepptVisasLapas();
    for (QWidget* TAtlaseAtsk::*lapa : lapas)
        a->RaditLapu(a->*lapa);
    a->showModal(this);
}

void TAtskHubs::RaditAtlasi(const HubaTaba& t) {
    // The connection and the user are fetched at the click, so the selection follows the session
    // of that moment.
    RaditAtlasi(t.atlase(this, *Sesija().c, Sesija().lietotajs), t.lapas, !t.neSlept);
}

void TAtskHubs::ParbaudaIepirkumaCenas() {
    // Copied once, so the check and the list opened after it cover the same days even if the
    // pickers change meanwhile.
    const QDate no = PeriodaSakums(), lidz = PeriodaBeigas();
    ::ParbaudaIepirkumaCenas(
        Savienojums(), no, lidz,
        [](const QString& jautajums) {
            // Without an opener the last line, the question itself, is cut off: "Found 3
            // lines.\nShow them?" shows "Found 3 lines.". A text of one line is shown whole, as
            // left() with -1 returns all of it.
            if (!PrBeziepCenasAtvertajs()) {
                // without the list to show, only the finding and where to mend it
                ui::msg().show(jautajums.left(jautajums.lastIndexOf(QLatin1Char('\n'))), QString(),
                               ui::Icon::Warning);
                return false;
            }
            return ui::msg().ask(jautajums, QString(), ui::Yes | ui::No, ui::Yes, ui::Icon::Question) ==
                   ui::Yes;
        },
        [this, no, lidz] {
            const AtskaitesFormasAtvertajs& a = PrBeziepCenasAtvertajs();
            TAtskaitesForma* f = a ? a(this) : nullptr;
            if (!f) return;
            // the hub sets no selection: a choice left by the cost-price window is cleared
            f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), {});
            f->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), {});
            // Conditions, period and title all have to be set before Skatit, which shows the form
            // with them.
            f->UzstaditPeriodu(no, lidz);
            f->UzstaditVirsrakstu(Virsraksts("PardIepCenasH1", "ZOVADE BEZ IEPIRKUMA CENAS"));
            f->Skatit(this);
        });
}

// The lookup can find no entry, or an entry whose maker is empty; both count as no form.
bool IrAtskaitesForma(const DrukasFormasVards& vards) {
    const DrukasFormasVeidotajs* f = ProgrammasDrukasFormas().atrast(vards);
    return f && *f;
}

int LookupAtslega(const QComboBox* c) {
    return c && c->currentIndex() >= 0 ? c->currentData().toInt() : 0;
}

void IestatitLookupAtslegu(QComboBox* c, int atslega) {
    if (!c) return;
    // findData gives -1 for a key that is not listed, which clears the choice instead of keeping
    // the old one.
    c->setCurrentIndex(c->findData(atslega));
}

void AizpilditLookup(QComboBox* c, db::Connection& k, const QString& sql, int garums) {
    // Saved before clear() drops the choice, and put back by key because the new rows may stand in
    // another order. Putting it back also undoes the box choosing its first item by itself when
    // filled.
    const int bija = LookupAtslega(c);
    c->clear();
    db::Query q(k, sql);
    // With `garums` 3, "Centrs" is listed as "Cen"; the default -1 makes left() return the whole
    // name.
    for (q.open(); !q.eof(); q.next())
        c->addItem(q.field(u"GNOS").asString().left(garums), q.field(u"ISN").asInt());
    IestatitLookupAtslegu(c, bija);
}

// One opener for the whole program, returned by reference so that it can be assigned from outside.
// It is empty until then, so test it before calling.
AtskaitesFormasAtvertajs& PrBeziepCenasAtvertajs() {
    static AtskaitesFormasAtvertajs a;
    return a;
}

// All five are set on each call, empty ones too, because Forma keeps a form between runs and a
// condition left out here would stay from the run before.
void NodotPrecuNosacijumus(TAtskaitesForma& f, const TAtlasesRezultati& a, const db::Condition& preces) {
    f.UzstaditNosacijumu(QStringLiteral("PrecuGrupuWhere"), a.PrGrupaWhere);
    f.UzstaditNosacijumu(QStringLiteral("Papild1GrupuWhere"), a.PapGrupa1Where);
    f.UzstaditNosacijumu(QStringLiteral("Papild2GrupuWhere"), a.PapGrupa2Where);
    f.UzstaditNosacijumu(QStringLiteral("Papild3GrupuWhere"), a.PapGrupa3Where);
    f.UzstaditNosacijumu(QStringLiteral("PrecuWhere"), preces);
}

void NodotAtlasesTekstus(TAtskaitesForma& f, const TAtlasesRezultati& a, bool arKlientiem, bool arNodalam) {
    const std::pair<const char*, const QString*> teksti[] = {{"NodaluAtlase", &a.NodaluTeksts},
                                                             {"PrecuGrupuAtlase", &a.PrGrupuTeksts},
                                                             {"Papild1GrupuAtlase", &a.PapGrupu1Teksts},
                                                             {"Papild2GrupuAtlase", &a.PapGrupu2Teksts},
                                                             {"Papild3GrupuAtlase", &a.PapGrupu3Teksts},
                                                             {"KlientuAtlase", &a.KlientuTeksts},
                                                             {"PrecuAtlase", &a.PrecuTeksts}};
    for (const auto& [etikete, teksts] : teksti) {
        const QLatin1String e(etikete);
        // A label skipped here is not cleared; it keeps whatever text the form already had.
        if ((!arKlientiem && e == QLatin1String("KlientuAtlase")) ||
            (!arNodalam && e == QLatin1String("NodaluAtlase")))
            continue;
        f.UzstaditAtlasesTekstu(e, *teksts);
    }
}

// Leaves the goods labels alone; NodotAtlasesTekstus is the one that fills those.
void NodotKlientuAtlasesTekstus(TAtskaitesForma& f, const TAtlasesRezultati& a, bool arNodalam) {
    if (arNodalam) f.UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), a.NodaluTeksts);
    f.UzstaditAtlasesTekstu(QStringLiteral("KlientuGrupuAtlase"), a.KlGrupuTeksts);
    f.UzstaditAtlasesTekstu(QStringLiteral("KlientuAtlase"), a.KlientuTeksts);
    f.UzstaditAtlasesTekstu(QStringLiteral("AgentuAtlase"), a.AgentuTeksts);
}

// Shared by the whole program like PrBeziepCenasAtvertajs. Both functions in it start empty, and
// calling an empty one throws, so check before use.
AkcijuAtlasesPieeja& AkcijuAtlaseApgrAtskPieeja() {
    static AkcijuAtlasesPieeja p;
    return p;
}
