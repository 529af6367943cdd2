#include "Klasifikatori/klienti/KlientaEditForm.h"
#include "Klasifikatori/klienti/KlientiDati.h"
#include "Klasifikatori/klienti/SpecCenasDati.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Kludas.h"
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* scPoga(QWidget* lapa, const char* vards, const char* teksts) {
    auto* b = new QPushButton(QString::fromUtf8(teksts), lapa);
    b->setObjectName(QLatin1String(vards));
    return b;
}

const QDate scBeigas(2030, 12, 31);

// While a period day is being typed the adds wait: a half-typed date would be stored.
class ScDatumaFokuss : public QObject {
public:
    ScDatumaFokuss(Tn_klientEdit* karte, QObject* vecaks) : QObject(vecaks), m_karte(karte) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // the calendar popup is still the same editing
        if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) &&
            static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
            m_karte->specCenuKomandas(e->type() == QEvent::FocusOut);
        }
        return QObject::eventFilter(o, e);
    }

private:
    Tn_klientEdit* m_karte;
};

} // namespace

void Tn_klientEdit::specCenuLapa(QWidget* lapa) {
    auto* v = static_cast<QVBoxLayout*>(lapa->layout());
    auto* h1 = new QHBoxLayout;
    auto* izv = scPoga(lapa, "btPrIzvele", "&Zovade nosaukums");
    auto* nos = new QLineEdit(lapa);
    nos->setObjectName(QStringLiteral("shPrecNos"));
    nos->setReadOnly(true);
    h1->addWidget(izv);
    h1->addWidget(nos, 1);
    v->addLayout(h1);
    auto* h2 = new QHBoxLayout;
    auto* veids = new ui::RadioGroup(lapa, QStringLiteral("rdCenaAtlaide"), QString(),
                                     {"Cena", "Atlaides %", "Pārdošanas cenas Nr"});
    veids->setItemIndex(0);
    h2->addWidget(veids);
    auto* summa = new QLineEdit(lapa);
    summa->setObjectName(QStringLiteral("shCenaAtlaide"));
    h2->addWidget(summa);
    h2->addWidget(new QLabel(QStringLiteral("Darbības periods :"), lapa));
    for (const char* d : {"dtSpecCenaNO", "dtSpecCenaLIDZ"}) {
        QDateEdit* e = ui::datePicker(lapa, QLatin1String(d));
        e->installEventFilter(new ScDatumaFokuss(this, e));
        h2->addWidget(e);
    }
    h2->addWidget(new QLabel(QStringLiteral("Valūta"), lapa));
    auto* valuta = new QLineEdit(lapa);
    valuta->setObjectName(QStringLiteral("edValuta"));
    valuta->setMaxLength(3);
    connect(valuta, &QLineEdit::textEdited, valuta, [valuta](const QString& t) {
        const int poz = valuta->cursorPosition();
        valuta->setText(t.toUpper());
        valuta->setCursorPosition(poz);
    });
    h2->addWidget(valuta);
    v->addLayout(h2);
    // the adds on one row, the deletes on the next: in one row they are wider than a small screen
    const std::pair<const char*, const char*> pogas[] = {
        {"btPievienot", "Pievienot preču atlaidi/cenu"},
        {"btPievienotGrupaiArPapildgrupu", "Piev. spec cenu/atlaidi visas zovade ar šo papildus grupu"},
        {"btPievienotGrupai", "Pievienot grupu atlaidi/cenu"},
        {"btDzestSpecCenu", "Dzēst spec. cenu/atlaidi no precēm"},
        {"btDzestSpecCenuNoGrupas", "Dzēst spec. cenu/atlaidi no grupām"}};
    QHBoxLayout* h3 = nullptr;
    for (const auto& [n, t] : pogas) {
        if (!h3 || qstrcmp(n, "btDzestSpecCenu") == 0) {
            if (h3) h3->addStretch(1);
            h3 = new QHBoxLayout;
            v->addLayout(h3);
        }
        h3->addWidget(scPoga(lapa, n, t));
    }
    h3->addStretch(1);
    grdCenasGrupas = new ui::Grid(lapa, QStringLiteral("grdCenasGrupas"));
    grdCenasGrupas->setColumns({{"PRGRUPA", "Preču grupa"},
                                {"CENA_1", "Cena/ Cenas Nr"},
                                {"ATLAIDE", "Atlaide"},
                                {"FlagText", "Apraksts"},
                                {"DAT_NO", "Dat.No"},
                                {"DAT_LIDZ", "Dat.Līdz"},
                                {"VALUTA", "Valūta"}});
    grdCenasGrupas->bind(n_klientDati->O_CENASPRGRUPAS);
    grdSpecCenas = new ui::Grid(lapa, QStringLiteral("grdSpecCenas"));
    grdSpecCenas->setColumns({{"ARTIKULS", "Artikuls"},
                              {"PRECE", "Prece"},
                              {"CENA_1", "Cena/ Cenas Nr"},
                              {"ATLAIDE", "Atlaide"},
                              {"FlagText", "Apraksts"},
                              {"DAT_NO", "Dat.No"},
                              {"DAT_LIDZ", "Dat.Līdz"},
                              {"VALUTA", "Valūta"}});
    grdSpecCenas->bind(n_klientDati->SpecCenas);
    for (ui::Grid* g : {grdCenasGrupas, grdSpecCenas}) {
        g->setMultiMark(true);
        v->addWidget(g);
    }
    auto* kads = new QLabel(lapa);
    kads->setObjectName(QStringLiteral("shKadsKlients"));
    kads->hide();
    v->addWidget(kads);

    lapa->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto darbiba = [this, lapa](const char* vards, const char* teksts, std::function<void()> f) {
        auto* a = new QAction(QString::fromUtf8(teksts), lapa);
        a->setObjectName(QLatin1String(vards));
        if (f)
            connect(a, &QAction::triggered, this, f);
        else
            a->setEnabled(false);
        lapa->addAction(a);
    };
    darbiba("miSpecVirsraksts", "--------------- KOPĒT CENU/ATLAIDI NO ZOVADE ------------------", {});
    darbiba("miKopetSpecGrupai", "Pārējiem klientu grupas klientiem",
            [this] { KopetCenasCitiemKlientiem(1); });
    darbiba("miKopetSpecRegNr", "Pārējiem klientiem ar šādu reģistrācijas Nr",
            [this] { KopetCenasCitiemKlientiem(2); });
    darbiba("miGrupuVirsraksts", "---------------- KOPĒT CENU/ATLAIDI NO PREČU GRUPAS ------------", {});
    darbiba("miKopetGrupasGrupai", "Pārējiem klientu grupas klientiem",
            [this] { KopetCenasCitiemKlientiem(3); });
    darbiba("miKopetGrupasRegNr", "Pārējiem klientiem ar šādu reģistrācijas Nr",
            [this] { KopetCenasCitiemKlientiem(4); });
    darbiba("miParvietotUzGrupam", "Pārvietot visas spec cenas uz preču grupu cenām",
            [this] { ParvietotSpecCenasUzGrupamClick(); });
    darbiba("miIezimetVisas", "Iezīmēt visas preču spec cenas", [this] { grdSpecCenas->markAll(); });

    connect(izv, &QPushButton::clicked, this, [this] { PrIzveleClick(); });
    const std::pair<const char*, void (Tn_klientEdit::*)()> darbibas[] = {
        {"btPievienot", &Tn_klientEdit::btPievienotClick},
        {"btPievienotGrupaiArPapildgrupu", &Tn_klientEdit::btPievienotGrupaiArPapildgrupuClick},
        {"btPievienotGrupai", &Tn_klientEdit::btPievienotGrupaiClick},
        {"btDzestSpecCenu", &Tn_klientEdit::btDzestSpecCenuClick},
        {"btDzestSpecCenuNoGrupas", &Tn_klientEdit::btDzestSpecCenuNoGrupasClick}};
    // a plain copy of the member, not the structured binding: clang 14 cannot capture a binding
    for (const auto& d : darbibas)
        connect(findChild<QPushButton*>(QLatin1String(d.first)), &QPushButton::clicked, this,
                [this, f = d.second] { (this->*f)(); });
}

void Tn_klientEdit::tabSpecCenasShow() {
    findChild<QDateEdit*>(QStringLiteral("dtSpecCenaNO"))->setDate(core::today());
    findChild<QDateEdit*>(QStringLiteral("dtSpecCenaLIDZ"))->setDate(scBeigas);
    IeladetSpecCenas();
    IeladetGrupuCenas();
    specCenuKomandas();
}

void Tn_klientEdit::specCenuKomandas(bool arPievienot) {
    // each command as the special prices' right of its write: none is offered that would refuse
    const Lietotajs l = Sesija.LietotajaDati();
    const auto var = [&](Darbiba d) { return VarRakstit(l, RakstitajaVeids::SpecCenas, d); };
    const bool jauns = var(Darbiba::Jauns), dzest = var(Darbiba::Dzest);
    for (const char* b : {"btPievienot", "btPievienotGrupaiArPapildgrupu", "btPievienotGrupai"})
        if (auto* p = findChild<QPushButton*>(QLatin1String(b))) p->setEnabled(arPievienot && jauns);
    for (const char* b : {"btDzestSpecCenu", "btDzestSpecCenuNoGrupas"})
        if (auto* p = findChild<QPushButton*>(QLatin1String(b))) p->setEnabled(dzest);
    for (const char* a :
         {"miKopetSpecGrupai", "miKopetSpecRegNr", "miKopetGrupasGrupai", "miKopetGrupasRegNr"})
        if (auto* m = findChild<QAction*>(QLatin1String(a))) m->setEnabled(jauns);
    // the move adds group prices and deletes the special prices it moved
    if (auto* m = findChild<QAction*>(QStringLiteral("miParvietotUzGrupam")))
        m->setEnabled(var(Darbiba::Labot) && dzest);
}

namespace {
// The lists start again with no goods chosen and no amount.
void scAtvertSarakstu(Tn_klientEdit* k, db::DataSet& s) {
    k->SpecCenuPrece = 0;
    k->findChild<QLineEdit*>(QStringLiteral("shPrecNos"))->clear();
    k->findChild<QLineEdit*>(QStringLiteral("shCenaAtlaide"))->clear();
    s.close();
    s.setParam(QStringLiteral("ISKLIENT"), n_klientDati->EditN_KLIENT.field(u"ISN").asInt64());
    s.open();
}
} // namespace

void Tn_klientEdit::IeladetSpecCenas() {
    scAtvertSarakstu(this, n_klientDati->SpecCenas);
}

void Tn_klientEdit::IeladetGrupuCenas() {
    scAtvertSarakstu(this, n_klientDati->O_CENASPRGRUPAS);
}

void Tn_klientEdit::PrIzveleClick() {
    SpecCenuPrece = PickKey(Window("n_klprec"), this, SpecCenuPrece);
    findChild<QLineEdit*>(QStringLiteral("shPrecNos"))
        ->setText(SpecCenuPrece
                      ? db::scalar<QString>(n_klientDati->savienojums(),
                                            QStringLiteral("SELECT GNOS FROM N_KLPREC WHERE ISN=:I"),
                                            {{"I", SpecCenuPrece}})
                      : QString());
    findChild<QDateEdit*>(QStringLiteral("dtSpecCenaNO"))->setDate(core::today());
    findChild<QDateEdit*>(QStringLiteral("dtSpecCenaLIDZ"))->setDate(scBeigas);
}

bool Tn_klientEdit::cenasIevade(CenasIevade& iev) {
    const QString kluda = CenasIevadesKluda(
        SpecCenuPrece, findChild<QLineEdit*>(QStringLiteral("shCenaAtlaide"))->text(), iev.summa);
    if (!kluda.isEmpty()) {
        ui::msg().show(kluda);
        return false;
    }
    iev.prece = SpecCenuPrece;
    iev.klients = n_klientDati->EditN_KLIENT.field(u"ISN").asInt();
    iev.valuta = findChild<QLineEdit*>(QStringLiteral("edValuta"))->text();
    iev.no = findChild<QDateEdit*>(QStringLiteral("dtSpecCenaNO"))->date();
    iev.lidz = findChild<QDateEdit*>(QStringLiteral("dtSpecCenaLIDZ"))->date();
    iev.veids = qMax(findChild<ui::RadioGroup*>(QStringLiteral("rdCenaAtlaide"))->itemIndex(), 0);
    return true;
}

namespace {
// Runs a write of the tab; a failure is reported and leaves nothing of it.
bool scIzpildit(TMainFormDati& sesija, const char* kur, const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        MyErrorHandle(sesija, QStringLiteral("Tn_klientEdit::") + QLatin1String(kur),
                      QString::fromUtf8(e.what()));
        return false;
    }
}
} // namespace

void Tn_klientEdit::btPievienotClick() {
    CenasIevade iev;
    if (!cenasIevade(iev)) return;
    scIzpildit(Sesija, "btPievienotClick",
               [&] { PievienotSpecCenu(n_klientDati->savienojums(), Sesija.LietotajaDati(), iev); });
    IeladetSpecCenas();
}

void Tn_klientEdit::btPievienotGrupaiArPapildgrupuClick() {
    CenasIevade iev;
    if (!cenasIevade(iev)) return;
    scIzpildit(Sesija, "btPievienotGrupaiArPapildgrupuClick", [&] {
        PievienotSpecCenuPapildgrupai(n_klientDati->savienojums(), Sesija.LietotajaDati(), iev);
    });
    IeladetSpecCenas();
}

namespace {
std::vector<qint64> scIzveletie(ui::Grid* g) {
    std::vector<qint64> k = g->markedKeys();
    db::DataSet* ds = g->dataSet();
    if (ds && ds->active() && !ds->isEmpty()) {
        const qint64 t = ds->field(u"ISN").asInt64();
        if (std::find(k.begin(), k.end(), t) == k.end()) k.push_back(t);
    }
    return k;
}
} // namespace

void Tn_klientEdit::btDzestSpecCenuClick() {
    const std::vector<qint64> k = scIzveletie(grdSpecCenas);
    scIzpildit(Sesija, "btDzestSpecCenuClick",
               [&] { DzestSpecCenas(n_klientDati->savienojums(), Sesija.LietotajaDati(), k); });
    IeladetSpecCenas();
}

void Tn_klientEdit::btPievienotGrupaiClick() {
    CenasIevade iev;
    if (!cenasIevade(iev)) return;
    scIzpildit(Sesija, "btPievienotGrupaiClick",
               [&] { PievienotGrupasCenu(n_klientDati->savienojums(), Sesija.LietotajaDati(), iev); });
    IeladetGrupuCenas();
}

void Tn_klientEdit::btDzestSpecCenuNoGrupasClick() {
    const std::vector<qint64> k = scIzveletie(grdCenasGrupas);
    scIzpildit(Sesija, "btDzestSpecCenuNoGrupasClick",
               [&] { DzestGrupasCenas(n_klientDati->savienojums(), Sesija.LietotajaDati(), k); });
    IeladetGrupuCenas();
}

void Tn_klientEdit::ParvietotSpecCenasUzGrupamClick() {
    // the move adds group prices and deletes the special prices it moved: refused before the question,
    // as its write would refuse it after (the command is grey then, a stale state reaches it still)
    for (Darbiba d : {Darbiba::Labot, Darbiba::Dzest})
        if (!VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::SpecCenas, d)) {
            ui::msg().show(AtteikumaZina(RakstitajaVeids::SpecCenas, d));
            return;
        }
    if (ui::msg().ask(
            TranslateLine(QStringLiteral("Tn_klientEdit"), QStringLiteral("ParvSpecCenasUzGrupamQ1"),
                          QStringLiteral("Vai tiešām vēlaties pārvietot visas spec cenas uz grupu cenām ?")),
            QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    scIzpildit(Sesija, "ParvietotSpecCenasUzGrupam", [&] {
        ParvietotSpecCenasUzGrupam(n_klientDati->savienojums(), Sesija.LietotajaDati(),
                                   n_klientDati->EditN_KLIENT.field(u"ISN").asInt());
    });
    IeladetSpecCenas();
    IeladetGrupuCenas();
}

void Tn_klientEdit::KopetCenasCitiemKlientiem(int rezims) {
    const bool grupai = rezims == 1 || rezims == 3;
    if (ui::msg().ask(
            grupai ? TranslateLine(
                         QStringLiteral("n_klientEdit"), QStringLiteral("KopetCenasGrupaiQ1"),
                         QStringLiteral(
                             "Vai tiešām vēlaties pārējiem grupas klientiem nokopēt šīs speciālās cenas ? "))
                   : TranslateLine(QStringLiteral("n_klientEdit"), QStringLiteral("KopetCenasRegNrQ1"),
                                   QStringLiteral("Vai tiešām vēlaties pārējiem klientiem ar šādu reģ.nr "
                                                  "nokopēt šīs speciālās cenas ? ")),
            QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    // the old prices' deletion is offered only to whom the special prices' right lets it
    const bool dzest =
        VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::SpecCenas, Darbiba::Dzest) &&
        ui::msg().ask(TranslateLine(QStringLiteral("Tn_klientEdit"), QStringLiteral("KopetSpecCenasQ1"),
                                    QStringLiteral("Vai dzēst iepriekš savadītās klienta speciālās "
                                                   "cenas ?")),
                      QString(), ui::Yes | ui::No, ui::No) == ui::Yes;
    db::DataSet& ds = n_klientDati->EditN_KLIENT;
    scIzpildit(Sesija, "KopetCenasCitiemKlientiem", [&] {
        ui::runJob(this, QStringLiteral("Kopēt cenas"), [&](ui::IProgress& p) {
            ::KopetCenasCitiemKlientiem(n_klientDati->savienojums(), Sesija.LietotajaDati(), rezims,
                                        ds.field(u"ISN").asInt(), ds.field(u"ISKLGRUPA").asInt(),
                                        ds.field(u"REGNR").asString(), dzest, p);
        });
    });
}
