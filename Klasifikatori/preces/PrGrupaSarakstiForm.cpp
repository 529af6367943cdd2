// The goods group card's three lists: stock limits per department, minimum markups per department
// and supplier, and the obligatory goods fields with their copy buffer.
#include "Klasifikatori/preces/PrGrupaForm.h"
#include "Klasifikatori/preces/PrGrupasSaraksti.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/AtlasesSaraksti.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include "sesija/Tiesibas.h"
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Item data roles, counted up from Qt::UserRole so that they stay clear of the roles Qt uses
// itself. The visible text of a line is for reading only; saving and the duplicate check go by
// these values. sarVertiba holds the sum, the percent or, in the obligatory fields list, the
// field's name.
enum SarLoma { sarNodala = Qt::UserRole, sarKlients, sarVertiba };

// The key is plain Latin-1, but the default text holds Latvian letters and has to be decoded as
// UTF-8.
QString sarTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("n_prgrup"), QLatin1String(atslega), QString::fromUtf8(teksts));
}

// The message for a missing department, shared by both add handlers. Its text is looked up under
// another form's name and key, so changing that translation changes it here too.
QString sarNodalaNav() {
    return TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtSaveClick3"),
                         QStringLiteral("Nav ievadīta nodaļa/noliktava !!!"));
}

QPushButton* sarPoga(QWidget* w, const char* vards, const char* teksts) {
    auto* b = new QPushButton(QString::fromUtf8(teksts), w);
    b->setObjectName(QLatin1String(vards));
    return b;
}

QListWidget* sarSaraksts(QWidget* w, const char* vards) {
    auto* l = new QListWidget(w);
    l->setObjectName(QLatin1String(vards));
    // the padded columns of a line align only in a fixed-pitch font
    l->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return l;
}

// Departments that are no storage places, or the suppliers, by name; the key as item data.
void sarPildit(QComboBox* k, db::Connection& c, const QString& sql) {
    k->clear();
    db::Query q(c, sql);
    for (q.open(); !q.eof(); q.next())
        k->addItem(q.field(1).asString(), q.field(0).asInt());
}

// Preselects the entry whose key is 1. findData gives -1 when there is none, and max turns that
// into 0, the first entry; an empty box stays without a choice.
void sarUzViens(QComboBox* k) {
    k->setCurrentIndex(std::max(0, k->findData(1)));
}

// Key 0 stands for "nothing chosen": an empty box has index -1 and gives 0, which the add handlers
// refuse for a department.
int sarAtslega(const QComboBox* k) {
    return k->currentIndex() < 0 ? 0 : k->currentData().toInt();
}

// A positive number from a box, or nothing.
std::optional<double> sarPozitivs(const QLineEdit* e) {
    const std::optional<double> v = core::parseNumber(e->text().trimmed());
    if (!v || *v == 0) return std::nullopt;
    return v;
}

// Rebuilds the rows from the item data. The two names stay empty because the items keep only keys
// and the percent; callers must not expect names here.
std::vector<GrupasMinUzcenojums> sarMinRindas(const QListWidget* l) {
    std::vector<GrupasMinUzcenojums> r;
    for (int i = 0; i < l->count(); ++i) {
        const QListWidgetItem* it = l->item(i);
        r.push_back({it->data(sarNodala).toInt(), QString(), it->data(sarKlients).toInt(), QString(),
                     it->data(sarVertiba).toString()});
    }
    return r;
}

} // namespace

// Builds the widgets and their connections only; the data comes later from ieladetSarakstus and
// ieladetObligatos. Each widget gets a Qt parent, which owns it, so the member pointers are not to
// be deleted by hand.
void Tn_prgrup::veidotSarakstus(QWidget* gramatojumi, QTabWidget* lapas) {
    // stock limits, on the postings tab
    auto* max = new QGroupBox(QStringLiteral("MAX atlikumi iepirkumu cenās bez PVN"), gramatojumi);
    auto* mv = new QVBoxLayout(max);
    lstMaxAtlikumi = sarSaraksts(max, "lstMaxAtlikumi");
    lstMaxAtlikumi->setMinimumHeight(90);
    mv->addWidget(lstMaxAtlikumi);
    auto* mf = new QFormLayout;
    cbMaxNodala = new QComboBox(max);
    cbMaxNodala->setObjectName(QStringLiteral("cbMaxNodala"));
    mf->addRow(QStringLiteral("Nodaļa"), cbMaxNodala);
    edMaxSumma = new QLineEdit(max);
    edMaxSumma->setObjectName(QStringLiteral("edMaxSumma"));
    mf->addRow(QStringLiteral("Summa :"), edMaxSumma);
    mv->addLayout(mf);
    auto* mp = new QHBoxLayout;
    btAddMaxAtlikums = sarPoga(max, "btAddMaxAtlikums", "Pievienot");
    btDelMaxAtlik = sarPoga(max, "btDelMaxAtlik", "Dzēst");
    mp->addWidget(btAddMaxAtlikums);
    mp->addWidget(btDelMaxAtlik);
    mp->addStretch();
    mv->addLayout(mp);
    // The cast is unchecked: the postings tab must already have a QFormLayout when this method is
    // called.
    static_cast<QFormLayout*>(gramatojumi->layout())->addRow(max);

    // obligatory fields and minimum markups, a tab of their own
    auto* lapa = new QWidget(lapas);
    auto* lv = new QVBoxLayout(lapa);
    lv->addWidget(new QLabel(QStringLiteral("Preču obligāto lauku izvēle :"), lapa));
    chkObligatieLauki = sarSaraksts(lapa, "chkObligatieLauki");
    SlepjSarakstaAtslegas(chkObligatieLauki);
    lv->addWidget(chkObligatieLauki, 1);
    auto* op = new QHBoxLayout;
    btIeliktAtmina = sarPoga(lapa, "btIeliktAtmina", "Iezīmētos ielikt atmiņā");
    btCopyNoAtminas = sarPoga(lapa, "btCopyNoAtminas", "Kopēt no atmiņas");
    op->addWidget(btIeliktAtmina);
    op->addWidget(btCopyNoAtminas);
    op->addStretch();
    lv->addLayout(op);
    lv->addWidget(new QLabel(QStringLiteral("Minimālie uzcenojumi :"), lapa));
    lstMinUzcen = sarSaraksts(lapa, "lstMinUzcen");
    lstMinUzcen->setMinimumHeight(90);
    lv->addWidget(lstMinUzcen, 1);
    auto* nf = new QFormLayout;
    cbMinNodala = new QComboBox(lapa);
    cbMinNodala->setObjectName(QStringLiteral("cbMinNodala"));
    nf->addRow(QStringLiteral("Nodaļa"), cbMinNodala);
    cbMinKlients = new QComboBox(lapa);
    cbMinKlients->setObjectName(QStringLiteral("cbMinKlients"));
    nf->addRow(QStringLiteral("Klients"), cbMinKlients);
    edMinProcents = new QLineEdit(lapa);
    edMinProcents->setObjectName(QStringLiteral("edMinProcents"));
    nf->addRow(QStringLiteral("% :"), edMinProcents);
    lv->addLayout(nf);
    auto* np = new QHBoxLayout;
    btAddMinimumi = sarPoga(lapa, "btAddMinimumi", "Pievienot");
    btDelMinimumi = sarPoga(lapa, "btDelMinimumi", "Dzēst");
    np->addWidget(btAddMinimumi);
    np->addWidget(btDelMinimumi);
    np->addStretch();
    lv->addLayout(np);
    lapas->addTab(lapa, QStringLiteral("Preču obligātie lauki, MIN uzcenojumi"));

    connect(btAddMaxAtlikums, &QPushButton::clicked, this, [this] { btAddMaxAtlikumsClick(); });
    connect(btDelMaxAtlik, &QPushButton::clicked, this, [this] { btDelMaxAtlikClick(); });
    connect(btAddMinimumi, &QPushButton::clicked, this, [this] { btAddMinimumiClick(); });
    connect(btDelMinimumi, &QPushButton::clicked, this, [this] { btDelMinimumiClick(); });
    connect(btIeliktAtmina, &QPushButton::clicked, this, [this] { btIeliktAtminaClick(); });
    connect(btCopyNoAtminas, &QPushButton::clicked, this, [this] { btCopyNoAtminasClick(); });
    // Deleting a line refreshes the buttons through this signal. Adding a line does not raise it,
    // and neither does clear(), which resets the model, so the add handlers call atjaunotPogas
    // themselves.
    for (QListWidget* l : {lstMaxAtlikumi, lstMinUzcen})
        connect(l->model(), &QAbstractItemModel::rowsRemoved, this, [this] { atjaunotPogas(); });
}

// Fills the boxes and the two lists from m_rinda, which must already hold the group's row. Lines
// added on the card but not yet saved are dropped, since both lists are cleared and read again
// from the row.
void Tn_prgrup::ieladetSarakstus() {
    db::Connection& c = *Sesija.ZOVADE_DB;
    // NULL, an empty string and 'F' all count as "not set" in FLAG_3D, so all three have to be
    // tested.
    const QString nodalas =
        QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE FLAG_3D IS NULL OR FLAG_3D = '' "
                       "OR FLAG_3D = 'F' ORDER BY GNOS");
    sarPildit(cbMaxNodala, c, nodalas);
    sarPildit(cbMinNodala, c, nodalas);
    sarPildit(cbMinKlients, c,
              QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIEGADAT = 'T' ORDER BY GNOS"));
    for (QComboBox* k : {cbMaxNodala, cbMinNodala, cbMinKlients})
        sarUzViens(k);
    lstMaxAtlikumi->clear();
    for (const GrupasMaxAtlikums& r :
         MaxAtlikumiNolasit(c, m_rinda.value(QStringLiteral("MAX_ATLIKUMS")).toString())) {
        // Constructing the item with the list as its parent appends it and hands it over to the
        // list.
        auto* it = new QListWidgetItem(MaxAtlikumaRinda(r), lstMaxAtlikumi);
        it->setData(sarNodala, r.nodala);
        it->setData(sarVertiba, r.summa);
    }
    lstMinUzcen->clear();
    for (const GrupasMinUzcenojums& r :
         MinUzcenojumiNolasit(c, m_rinda.value(QStringLiteral("MIN_UZCEN")).toString())) {
        auto* it = new QListWidgetItem(MinUzcenojumaRinda(r), lstMinUzcen);
        it->setData(sarNodala, r.nodala);
        it->setData(sarKlients, r.klients);
        it->setData(sarVertiba, r.procents);
    }
}

// Shows the dictionary's fields with those in teksts ticked. Success does not reset
// m_obligatieNeielasiti, so a caller that loads again after a failure has to clear the flag first.
void Tn_prgrup::ieladetObligatos(const QString& teksts) {
    chkObligatieLauki->clear();
    std::vector<ObligatsLauks> lauki;
    try {
        // The whole result is read before the first item is made, so a failure leaves the list
        // empty and not half filled.
        lauki = ObligatieLauki(Sesija.dbVidevuDodu(), *Sesija.ZOVADE_DB, teksts);
    } catch (const std::exception&) {
        // the dictionary out of reach: the stored choice is kept at saving
        m_obligatieNeielasiti = true;
        return;
    }
    for (const ObligatsLauks& l : lauki) {
        auto* it = new QListWidgetItem(ObligataLaukaRinda(l), chkObligatieLauki);
        it->setData(sarVertiba, l.vards);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(l.atzimets ? Qt::Checked : Qt::Unchecked);
    }
}

// Passes on every field with its tick, ticked or not. A list that failed to load looks the same
// here as one with no fields, which is why sarakstiRinda checks m_obligatieNeielasiti before it
// relies on this text.
QString Tn_prgrup::obligatoTeksts() const {
    std::vector<ObligatsLauks> lauki;
    for (int i = 0; i < chkObligatieLauki->count(); ++i) {
        const QListWidgetItem* it = chkObligatieLauki->item(i);
        lauki.push_back({QString(), it->data(sarVertiba).toString(), it->checkState() == Qt::Checked});
    }
    return ObligatoLaukuTeksts(lauki);
}

// Writes into r alone and leaves m_rinda as it was loaded. Limits and markups are taken from the
// item data in the order the lists show them.
void Tn_prgrup::sarakstiRinda(KokaRinda& r) {
    if (m_obligatieNeielasiti) {
        // The user is warned only if there was a stored choice; with an empty one nothing is at
        // stake.
        if (!m_rinda.value(QStringLiteral("PRECOBLIGLAUKI")).toString().isEmpty())
            ui::msg().show(
                sarTeksts("SaglabatN_PRGRUPClick2",
                          "Preču obligātie lauki netiks saglabāti, kļūda pie datu ielasīšanas !!!"));
        // The loaded value goes back unchanged. Taking it from the empty list would wipe the
        // group's obligatory fields.
        r.insert(QStringLiteral("PRECOBLIGLAUKI"), m_rinda.value(QStringLiteral("PRECOBLIGLAUKI")));
    } else {
        r.insert(QStringLiteral("PRECOBLIGLAUKI"), obligatoTeksts());
    }
    std::vector<GrupasMaxAtlikums> max;
    for (int i = 0; i < lstMaxAtlikumi->count(); ++i)
        max.push_back({lstMaxAtlikumi->item(i)->data(sarNodala).toInt(), QString(),
                       lstMaxAtlikumi->item(i)->data(sarVertiba).toString()});
    r.insert(QStringLiteral("MAX_ATLIKUMS"), MaxAtlikumiTeksts(max));
    r.insert(QStringLiteral("MIN_UZCEN"), MinUzcenojumiTeksts(sarMinRindas(lstMinUzcen)));
}

void Tn_prgrup::atjaunotPogas() {
    // The list signals are connected while the card is still being built, so this may run before
    // the picture button exists. Without the check the lines below would use null pointers.
    if (!btAttMAX) return;
    btAttMAX->setEnabled(!m_bilde.isEmpty());
    const bool minimumi = IrTiesibas(Sesija, QStringLiteral("!9"), 1);
    btAddMinimumi->setEnabled(minimumi);
    // Deleting a markup needs both the right and at least one line, while the limits below depend
    // on their line count alone.
    btDelMinimumi->setEnabled(minimumi && lstMinUzcen->count() > 0);
    btDelMaxAtlik->setEnabled(lstMaxAtlikumi->count() > 0);
    // The action is looked up by object name among the children of Image1, so renaming it there
    // would silently end its enabling and disabling here.
    if (auto* dzest = Image1->findChild<QAction*>(QStringLiteral("DzstLogo1")))
        dzest->setEnabled(!m_bilde.isEmpty());
}

void Tn_prgrup::btAddMaxAtlikumsClick() {
    const int nodala = sarAtslega(cbMaxNodala);
    if (nodala == 0) {
        ui::msg().show(sarNodalaNav());
        cbMaxNodala->setFocus();
        return;
    }
    const std::optional<double> summa = sarPozitivs(edMaxSumma);
    if (!summa) {
        ui::msg().show(sarTeksts("btAddMaxAtlikumsClick", "Nav ievadīta summa !!!"));
        edMaxSumma->setFocus();
        return;
    }
    // The sum becomes text once, and that same text is both shown in the line and later saved, so
    // the two cannot differ in rounding.
    const GrupasMaxAtlikums r{nodala, cbMaxNodala->currentText(), core::formatFloat(u"0.00", *summa)};
    // The new line exists only in the list until the card is saved; closing the card without
    // saving loses it.
    auto* it = new QListWidgetItem(MaxAtlikumaRinda(r), lstMaxAtlikumi);
    it->setData(sarNodala, r.nodala);
    it->setData(sarVertiba, r.summa);
    atjaunotPogas();
}

void Tn_prgrup::btAddMinimumiClick() {
    const int nodala = sarAtslega(cbMinNodala);
    if (nodala == 0) {
        ui::msg().show(sarNodalaNav());
        cbMinNodala->setFocus();
        return;
    }
    const std::optional<double> proc = sarPozitivs(edMinProcents);
    if (!proc) {
        ui::msg().show(sarTeksts("btAddMinimumiClick1", "Nav ievadīts uzcenojuma procents !!!"));
        edMinProcents->setFocus();
        return;
    }
    const int klients = sarAtslega(cbMinKlients);
    // The check uses the pair of department and supplier, read from the items and not from their
    // visible text. It runs before the item is made, so a refused entry leaves the list untouched.
    if (MinUzcenojumsJauIr(sarMinRindas(lstMinUzcen), nodala, klients)) {
        ui::msg().show(
            sarTeksts("btAddMinimumiClick2", "Šādam klientam jau pievienots minimālais uzcenojums !!!"));
        return;
    }
    // A supplier's name is shown only for keys above 1. With key 0 (empty box) or 1 (the
    // preselected entry) the name stays empty, but the key itself is still stored with the line.
    const GrupasMinUzcenojums r{nodala, cbMinNodala->currentText(), klients,
                                klients > 1 ? cbMinKlients->currentText() : QString(),
                                core::formatFloat(u"0.00", *proc)};
    auto* it = new QListWidgetItem(MinUzcenojumaRinda(r), lstMinUzcen);
    it->setData(sarNodala, r.nodala);
    it->setData(sarKlients, r.klients);
    it->setData(sarVertiba, r.procents);
    atjaunotPogas();
}

namespace {

// Shared by both delete buttons; the row to save changes only when the card is saved.
void sarDzestIezimeto(QListWidget* l) {
    QListWidgetItem* it = l->currentItem();
    // An item can stay current after its selection is cleared, so both are tested; otherwise a
    // line that is not highlighted could be deleted.
    if (!it || !it->isSelected()) {
        ui::msg().show(sarTeksts("btDelClick1", "Nav datu, ko dzēst !!!"));
        return;
    }
    // Deleting the item also takes it out of its list, which raises rowsRemoved and so refreshes
    // the buttons. The pointer must not be used after this.
    delete it;
}

} // namespace

void Tn_prgrup::btDelMaxAtlikClick() {
    sarDzestIezimeto(lstMaxAtlikumi);
}

void Tn_prgrup::btDelMinimumiClick() {
    sarDzestIezimeto(lstMinUzcen);
}

// Takes the ticks as they stand on the card, saved or not, and replaces what the buffer held
// before.
void Tn_prgrup::btIeliktAtminaClick() {
    ObligatoLaukuBuferis = obligatoTeksts();
}

// Replaces the ticks with the buffer, also when the buffer is empty. Nothing reaches the database
// until the card is saved.
void Tn_prgrup::btCopyNoAtminasClick() {
    // The buffer goes into m_rinda first. If the dictionary cannot be read below, sarakstiRinda
    // saves the value from m_rinda, which is then the copied choice and not the old one.
    m_rinda.insert(QStringLiteral("PRECOBLIGLAUKI"), ObligatoLaukuBuferis);
    // Cleared before loading, because ieladetObligatos sets it again on failure; in the reverse
    // order that failure would be lost.
    m_obligatieNeielasiti = false;
    ieladetObligatos(ObligatoLaukuBuferis);
}
