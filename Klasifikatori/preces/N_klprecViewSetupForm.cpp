/*
 * Lets the user choose which card pages are visible and lay out copies of card controls on a
 * designer page. Ticking a list row finds the real control on the card and puts a copy of it on
 * the designer page; unticking deletes the copy. The copies themselves hold the layout: saving
 * collects their names and geometry, and loading ticks the matching rows again and then restores
 * the positions. The list therefore has to be filled before a layout is loaded. A saved layout
 * goes both to the database and to the session's ZovadeKartesSkats.
 */
#include "Klasifikatori/preces/N_klprecViewSetupForm.h"
#include "Klasifikatori/preces/N_klprecSarakstsViewSetupForm.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/PrecesKartesSkats.h"
#include "common/data/MainFormDati.h"
#include "common/logi/AtlasesSaraksti.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Sql.h"
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

Tn_klprecViewSetup* n_klprecViewSetup = nullptr;

// Page object name and check box caption. The name is also the page's key in the saved layout
// text, and it has to start with a three-letter prefix, because the constructor cuts three
// characters to name the check box: "tabCenas" gives "chkCenas".
const std::pair<const char*, const char*> lapuRutinas[] = {{"tabDati", "Dati - iebūvētais"},
                                                           {"tabUserView", "Dati - lietotāja izveidotais"},
                                                           {"tabCenas", "Cenas u.c."},
                                                           {"tabSpecCenas", "Spec cenas"},
                                                           {"tabPapildusGrupas", "Papildus grupas"},
                                                           {"tabMinimumi", "Minimumi"},
                                                           {"tabPapildusZinas", "Papildus ziņas"},
                                                           {"tabLietotajuLauki", "Lietotāju lauki"},
                                                           {"tabKomplekti", "Komplekti"},
                                                           {"tabNodalas", "Nodaļas"},
                                                           {"tabPOSDati", "POS un citas ziņas"},
                                                           {"tabSortiments", "Sortiments"},
                                                           {"tabWeb", "Web dati"}};

// The caption of the label `vards` among the container's controls; empty when there is none.
QString AtrastUzrakstu(QWidget* konteiners, const QString& vards) {
    // Only direct children count, so a label of the same name inside a nested group box is not
    // taken for this container's.
    if (auto* l = konteiners->findChild<QLabel*>(vards, Qt::FindDirectChildrenOnly))
        return l->text().remove(QLatin1Char('&'));
    return {};
}

// The caption a control carries itself, without "&" marks. Check boxes and push buttons both pass
// through QAbstractButton; for kinds without a caption of their own, such as edit boxes, the
// result is empty and the callers fall back to a label or the object name.
QString poguTeksts(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text().remove(QLatin1Char('&'));
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().remove(QLatin1Char('&'));
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title().remove(QLatin1Char('&'));
    return {};
}

} // namespace

Tn_klprecViewControlSetup::Tn_klprecViewControlSetup(QWidget* owner)
    : ui::Form(owner, QStringLiteral("n_klprecViewControlSetup")) {
    setWindowTitle(QStringLiteral("Lauka novietojums"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    // The edit pointer is taken by reference, so each call also sets the member that Iestatt1Click
    // later fills and reads.
    const auto lauks = [&](QLineEdit*& e, const char* vards, const QString& teksts) {
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(vards));
        f->addRow(teksts, e);
    };
    lauks(edLeft, "edLeft", QStringLiteral("Kreisā pozīcija (Left)"));
    lauks(edTop, "edTop", QStringLiteral("No augšas (Top)"));
    lauks(edWidth, "edWidth", QStringLiteral("Platums (Width)"));
    lauks(edHeight, "edHeight", QStringLiteral("Augstums (Heigth)"));
    auto* aizvert = new QPushButton(QStringLiteral("Ai&zvērt"), this);
    aizvert->setObjectName(QStringLiteral("btClose"));
    l->addWidget(aizvert, 0, Qt::AlignRight);
    connect(aizvert, &QPushButton::clicked, this, [this] { accept(); });
    TranslateForm(this);
}

Tn_klprecViewSetup::Tn_klprecViewSetup(Tn_klprec* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("n_klprecViewSetup")), Sesija(dati), Preces(owner) {
    setWindowTitle(QStringLiteral("Datu ievada loga iestatīšana"));
    auto* galvenais = new QVBoxLayout(this);
    Lapas = new QTabWidget(this);
    Lapas->setObjectName(QStringLiteral("pgIestatijumi"));
    galvenais->addWidget(Lapas, 1);
    auto* iestatisana = new QWidget(Lapas);
    iestatisana->setObjectName(QStringLiteral("tabIestatisana"));
    Lapas->addTab(iestatisana, QStringLiteral("Iestatīšana"));
    auto* il = new QHBoxLayout(iestatisana);
    auto* redzamie = new QGroupBox(QStringLiteral("Redzamie šķirkļi"), iestatisana);
    redzamie->setObjectName(QStringLiteral("grpRedzamie"));
    auto* rl = new QVBoxLayout(redzamie);
    for (const auto& [flags, teksts] : lapuRutinas) {
        QString vards = QString::fromLatin1(flags).mid(3);
        auto* c = new QCheckBox(QString::fromUtf8(teksts), redzamie);
        c->setObjectName(QStringLiteral("chk") + vards);
        rl->addWidget(c, 0, Qt::AlignLeft);
        LapuRutinas.insert(QLatin1String(flags), c);
    }
    rl->addStretch();
    il->addWidget(redzamie);
    chkLaukuSaraksts = new QListWidget(iestatisana);
    chkLaukuSaraksts->setObjectName(QStringLiteral("chkLaukuSaraksts"));
    SlepjSarakstaAtslegas(chkLaukuSaraksts);
    il->addWidget(chkLaukuSaraksts, 1);
    // m_ielade silences this handler while a saved layout is loaded, since the loader calls
    // chkLaukuSarakstsClickCheck itself.
    connect(chkLaukuSaraksts, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) {
        if (!m_ielade) chkLaukuSarakstsClickCheck(i);
    });
    tabNovietojums = new QWidget(Lapas);
    tabNovietojums->setObjectName(QStringLiteral("tabNovietojums"));
    Lapas->addTab(tabNovietojums, QStringLiteral("Lauku izkārtojums"));
    auto* pogas = new QHBoxLayout;
    galvenais->addLayout(pogas);
    auto* atjaunot = new QPushButton(QStringLiteral("Atjaunot pamata ekrānā"), this);
    atjaunot->setObjectName(QStringLiteral("btRefresh"));
    auto* aizvert = new QPushButton(QStringLiteral("Ai&zvērt"), this);
    aizvert->setObjectName(QStringLiteral("btClose"));
    pogas->addStretch();
    pogas->addWidget(atjaunot);
    pogas->addWidget(aizvert);
    connect(atjaunot, &QPushButton::clicked, this, [this] { btRefreshClick(); });
    connect(aizvert, &QPushButton::clicked, this, [this] { close(); });
    n_klprecViewControlSetup = new Tn_klprecViewControlSetup(this);
    popSetup = new QMenu(this);
    popSetup->setObjectName(QStringLiteral("popSetup"));
    Iestatt1 = popSetup->addAction(QStringLiteral("Iestatīt"));
    Iestatt1->setObjectName(QStringLiteral("Iestatt1"));
    // m_merkis is set by the copy's context menu request just before the menu pops up, so the
    // action works on the copy that was right-clicked.
    connect(Iestatt1, &QAction::triggered, this, [this] {
        if (m_merkis) Iestatt1Click(m_merkis);
    });
    TranslateForm(this);
    Lapas->setCurrentIndex(0);

    // The designer page must exist by now: setting a new row's flags and check state can raise
    // itemChanged, and its handler searches that page.
    for (const QString& l : KartesMeklesanasLapas)
        if (QWidget* w = lapa(l)) PievienotLapasElementus(w, {});
    // Runs after the walk because it restores copies by ticking rows that are already in the list.
    IeladetIzkartojumu();
    // Without a user page the size is -1 by -1 and the minimum of 760 by 560 wins. A page of 1000
    // by 700 gives a window of 1010 by 715.
    const QSize u = Preces->tabUserView ? Preces->tabUserView->size() : QSize();
    resize(qMax(760, u.width() + 10), qMax(560, u.height() + 15));
}

// Returns null also for a widget that exists under the tab widget but is not one of its tabs at
// the moment; the callers skip such pages.
QWidget* Tn_klprecViewSetup::lapa(const QString& vards) const {
    auto* w = Preces->Lappuses->findChild<QWidget*>(vards);
    return w && Preces->Lappuses->indexOf(w) >= 0 ? w : nullptr;
}

// Adds one row per named control of a page. A group box gets no row of its own: its controls are
// added by recursion, with the name of the innermost group in their key. Separator rows are not
// checkable and have no bar in their text, so the click handler ignores them.
void Tn_klprecViewSetup::PievienotLapasElementus(QWidget* konteiners, const QString& grupa) {
    if (chkLaukuSaraksts->count() > 0 && grupa.isEmpty()) {
        auto* s = new QListWidgetItem(LaukuAtdalitajs, chkLaukuSaraksts);
        s->setFlags(s->flags() & ~Qt::ItemIsUserCheckable);
    }
    // labels first, so a label named after its control with "_" stands for the pair
    QList<QWidget*> berni;
    for (QObject* o : konteiners->children())
        if (auto* w = qobject_cast<QLabel*>(o)) berni << w;
    for (QObject* o : konteiners->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !qobject_cast<QLabel*>(o)) berni << w;
    for (QWidget* w : berni) {
        const QString vards = w->objectName();
        // Unnamed widgets can't be found again by key, so they get no row. For a pair, the label
        // "X_" is met first and recorded, which makes the test with "_" skip X; the pair is then
        // one row under the label's name.
        if (vards.isEmpty() || w->isWindow() || m_redzetie.contains(vards) ||
            m_redzetie.contains(vards + QLatin1Char('_')))
            continue;
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            PievienotLapasElementus(g, g->objectName());
            continue;
        }
        QString virsraksts = poguTeksts(w);
        if (virsraksts.isEmpty() && !qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w)) {
            virsraksts = AtrastUzrakstu(konteiners, vards + QLatin1Char('_'));
            if (!virsraksts.isEmpty()) m_redzetie.insert(vards + QLatin1Char('_'));
        }
        if (virsraksts.isEmpty()) virsraksts = vards;
        // The key is carried in the row's own text, after 200 spaces that separate it from the
        // caption. A control GNOS in a group box grpA ends as "|grpA->GNOS|", and one directly on
        // the page as "|GNOS|". Both the click handler and the layout loader parse this form, so
        // it can't change in one place alone.
        auto* i = new QListWidgetItem(virsraksts + QString(200, QLatin1Char(' ')) + QLatin1Char('|') +
                                          (grupa.isEmpty() ? QString() : grupa + QStringLiteral("->")) +
                                          vards + QLatin1Char('|'),
                                      chkLaukuSaraksts);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
        m_redzetie.insert(vards);
    }
}

// Takes the key out of the row text and passes it on. From "...|grpA->GNOS_|" the part after the
// first bar is "grpA->GNOS_|"; the group becomes "grpA", and the name, up to the closing bar,
// "GNOS_".
void Tn_klprecViewSetup::chkLaukuSarakstsClickCheck(QListWidgetItem* i) {
    QString t = i->text();
    const qsizetype p = t.indexOf(QLatin1Char('|'));
    if (p < 0) return;
    t = t.mid(p + 1);
    QString grupa;
    if (const qsizetype b = t.indexOf(QStringLiteral("->")); b >= 0) {
        grupa = t.left(b);
        t = t.mid(b + 2);
    }
    const QString vards = t.left(t.indexOf(QLatin1Char('|')));
    const bool radit = i->checkState() == Qt::Checked;
    // Stops at the first page that reports a match. When unticking, the search is on the designer
    // page whichever card page is passed, so the first page present is enough to find the copy.
    for (const QString& l : KartesMeklesanasLapas)
        if (QWidget* w = lapa(l); w && RaditVaiNonemtElementu(w, grupa, radit, vards)) break;
}

// Ticking looks for the control on the card page, or in its group box if the key names one that is
// found. Unticking looks on the designer page, where the copies lie side by side without group
// boxes, so the group plays no part. Returns whether anything was found, which ends the caller's
// search.
bool Tn_klprecViewSetup::RaditVaiNonemtElementu(QWidget* lapa, const QString& grupa, bool radit,
                                                const QString& vards) {
    QWidget* kur = tabNovietojums;
    if (radit) {
        kur = lapa;
        if (!grupa.isEmpty())
            if (auto* g = lapa->findChild<QWidget*>(grupa, Qt::FindDirectChildrenOnly)) kur = g;
    }
    bool atrasts = false;
    const auto apstradat = [&](const QString& v) {
        auto* w = kur->findChild<QWidget*>(v, Qt::FindDirectChildrenOnly);
        if (!w) return;
        atrasts = true;
        if (radit)
            KopetElementu(w);
        else
            delete w;
    };
    apstradat(vards);
    // A row named after a label stands for the label and its control: "GNOS_" handles GNOS_ first
    // and then GNOS, so both are copied or removed together.
    if (vards.endsWith(QLatin1Char('_'))) apstradat(vards.chopped(1));
    return atrasts;
}

// The number selects the counter in m_kopijas that limits copies of that kind. Edit boxes are
// split by whether their name is in KartesLauki. Everything unrecognised falls to 7 and shares one
// counter.
int Tn_klprecViewSetup::kopijasVeids(QWidget* avots) const {
    // the ranges of the slot table: labels, bound edits, lookups, check boxes, buttons, plain
    // edits, (unused), framed boxes, memos, speed buttons, lookup lists
    if (qobject_cast<QLabel*>(avots)) return 0;
    if (qobject_cast<QLineEdit*>(avots)) return Preces->KartesLauki.contains(avots->objectName()) ? 1 : 5;
    if (qobject_cast<QCheckBox*>(avots)) return 3;
    if (qobject_cast<QPushButton*>(avots)) return 4;
    if (qobject_cast<QPlainTextEdit*>(avots)) return 8;
    if (qobject_cast<QListWidget*>(avots)) return 10;
    return 7;
}

void Tn_klprecViewSetup::KopetElementu(QWidget* avots) {
    const QString vards = avots->objectName();
    // Keeps at most one copy per name, which the lookups by name on the designer page rely on. A
    // repeated copy starts from the card's geometry again, so a position set in the designer is
    // lost here.
    delete tabNovietojums->findChild<QWidget*>(vards, Qt::FindDirectChildrenOnly);
    // a kind whose hundred copies are made gets no more for the designer's life
    int& kopijas = m_kopijas[kopijasVeids(avots)];
    if (kopijas >= 100) return;
    ++kopijas;
    const QString uzraksts = AtrastUzrakstu(avots->parentWidget(), vards + QLatin1Char('_'));
    QWidget* k = nullptr;
    if (auto* l = qobject_cast<QLabel*>(avots)) {
        k = new QLabel(l->text(), tabNovietojums);
    } else if (qobject_cast<QLineEdit*>(avots)) {
        // The edit copy only stands for the field: it is read-only and shows the caption, or else
        // the name, as placeholder text.
        auto* e = new QLineEdit(tabNovietojums);
        e->setReadOnly(true);
        e->setPlaceholderText(uzraksts.isEmpty() ? vards : uzraksts);
        k = e;
    } else if (auto* c = qobject_cast<QCheckBox*>(avots)) {
        k = new QCheckBox(c->text(), tabNovietojums);
    } else if (auto* b = qobject_cast<QPushButton*>(avots)) {
        k = new QPushButton(b->text(), tabNovietojums);
    } else {
        // any other kind stands as a framed box with its caption
        const QString t = poguTeksts(avots).isEmpty() ? uzraksts : poguTeksts(avots);
        k = new QGroupBox(t.isEmpty() ? vards : t, tabNovietojums);
    }
    // The copy bears the name of the real control. Saving writes this name, and unticking and
    // loading find the copy by it.
    k->setObjectName(vards);
    if (!qobject_cast<QLabel*>(k)) k->setToolTip(uzraksts.isEmpty() ? vards : uzraksts);
    QRect g = avots->geometry();
    // A control with no width or height yet gets its preferred size, since an empty copy could not
    // be seen or grabbed.
    if (g.width() <= 0 || g.height() <= 0) g.setSize(avots->sizeHint());
    // A copy that would start beyond the edge is pulled back to end at it: on a page 400 high, a
    // control 24 high at 520 moves to 376. One that starts inside but sticks out is left as it is.
    // A page without a size yet moves nothing.
    if (tabNovietojums->height() > 0 && g.top() > tabNovietojums->height())
        g.moveTop(tabNovietojums->height() - g.height());
    if (tabNovietojums->width() > 0 && g.left() > tabNovietojums->width())
        g.moveLeft(tabNovietojums->width() - g.width());
    k->setGeometry(g);
    k->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(k, &QWidget::customContextMenuRequested, this, [this, k](const QPoint& p) {
        m_merkis = k;
        popSetup->popup(k->mapToGlobal(p));
    });
    // Dragging is handled in eventFilter, so copies of different widget kinds need no subclasses
    // of their own.
    k->installEventFilter(this);
    k->show();
}

// Drags and resizes the copies with the left button. Handled mouse events return true and don't
// reach the widget, so a copied check box is not toggled and a copied button not pressed. Other
// buttons pass through on press, which leaves the right click to the context menu.
bool Tn_klprecViewSetup::eventFilter(QObject* o, QEvent* e) {
    auto* k = qobject_cast<QWidget*>(o);
    if (!k || k->parentWidget() != tabNovietojums) return ui::Form::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) break;
        m_velk = true;
        // Global coordinates are used because the copy moves under the cursor, which would shift
        // positions measured relative to it.
        m_pedejais = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
        return true;
    case QEvent::MouseMove:
        if (m_velk) {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint tagad = m->globalPosition().toPoint();
            if (m->modifiers() & Qt::ShiftModifier) {
                // Shift: the size follows the cursor
                k->setCursor(Qt::SizeFDiagCursor);
                // The cursor's distance from the copy's top left corner becomes the new size, but
                // a side changes only above 20 pixels. With p at (150, 12) the width becomes 150
                // and the height stays, so a copy can't be shrunk to nothing by dragging.
                const QPoint p = tabNovietojums->mapFromGlobal(tagad) - k->pos();
                k->resize(p.x() > 20 ? p.x() : k->width(), p.y() > 20 ? p.y() : k->height());
            } else {
                k->setCursor(Qt::SizeAllCursor);
                // Moves by the step since the last event: from (500, 300) to (507, 296) the copy
                // goes 7 right and 4 up. The last position must then be updated, or the next event
                // would add the same step again.
                k->move(k->pos() + tagad - m_pedejais);
                m_pedejais = tagad;
            }
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_velk) {
            k->unsetCursor();
            m_velk = false;
            return true;
        }
        break;
    default:
        break;
    }
    return ui::Form::eventFilter(o, e);
}

// The one dialog is reused for all copies, so its boxes are refilled from this copy each time. The
// result of showModal is not checked: the texts are applied however the dialog was closed, and
// unchanged ones simply give the same geometry.
void Tn_klprecViewSetup::Iestatt1Click(QWidget* kopija) {
    Tn_klprecViewControlSetup* d = n_klprecViewControlSetup;
    d->edLeft->setText(QString::number(kopija->x()));
    d->edTop->setText(QString::number(kopija->y()));
    d->edWidth->setText(QString::number(kopija->width()));
    d->edHeight->setText(QString::number(kopija->height()));
    d->showModal(this);
    // applied in this order; the first text that is no integer stops the rest
    bool ok = false;
    int v = d->edLeft->text().trimmed().toInt(&ok);
    if (!ok) return;
    // Each value is applied on its own with the other coordinate read back from the copy. With
    // "10" for left and "abc" for top, the copy moves to x = 10 and keeps its top and size.
    kopija->move(v, kopija->y());
    v = d->edTop->text().trimmed().toInt(&ok);
    if (!ok) return;
    kopija->move(kopija->x(), v);
    v = d->edWidth->text().trimmed().toInt(&ok);
    if (!ok) return;
    kopija->resize(v, kopija->height());
    v = d->edHeight->text().trimmed().toInt(&ok);
    if (!ok) return;
    kopija->resize(kopija->width(), v);
}

QString Tn_klprecViewSetup::SaglabatIzkartojumu() {
    std::vector<std::pair<QString, QRect>> el;
    for (QObject* o : tabNovietojums->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->objectName().isEmpty())
            el.emplace_back(w->objectName(), w->geometry());
    // The copies are meant for the user page, so having at least one switches that page on before
    // the page states are read below. The pointer is used unchecked, which relies on tabUserView
    // staying in lapuRutinas.
    if (!el.empty()) LapuRutinas.value(QStringLiteral("tabUserView"))->setChecked(true);
    const QString t = KartesSkatsTeksts(
        [this](const QString& l) {
            // A page that has no check box here counts as visible.
            QCheckBox* c = LapuRutinas.value(l);
            return !c || c->isChecked();
        },
        el);
    SaglabatKartesSkatu(*Sesija.ZOVADE_DB, t);
    Sesija.ZovadeKartesSkats = t;
    return t;
}

void Tn_klprecViewSetup::IeladetIzkartojumu() {
    const QString skats =
        db::scalar<QString>(*Sesija.ZOVADE_DB, QStringLiteral("SELECT FIRST 1 N_KLPRECVIEW FROM N_ISI2"));
    Sesija.ZovadeKartesSkats = skats;
    // Pages are on unless the text switches them off, for example with ":tabCenas=OFF"; an empty
    // layout therefore shows every page that has a check box.
    for (auto it = LapuRutinas.cbegin(); it != LapuRutinas.cend(); ++it)
        it.value()->setChecked(!skats.contains(QLatin1Char(':') + it.key() + QStringLiteral("=OFF")));
    // Done in two passes: all copies are made first and placed afterwards. A label and its control
    // are two elements but share one row, so that row is handled twice and its copies are made
    // anew the second time; positions set during the first pass would be lost.
    const std::vector<KartesElementaVieta> el = KartesSkataElementi(skats);
    for (const KartesElementaVieta& e : el)
        for (int i = 0; i < chkLaukuSaraksts->count(); ++i) {
            QListWidgetItem* it = chkLaukuSaraksts->item(i);
            // the whole key must match: a name that only ends another control's name is not that control
            const QString t = it->text();
            const auto ir = [&t](const QString& v) {
                return t.contains(QLatin1Char('|') + v + QLatin1Char('|')) ||
                       t.contains(QStringLiteral("->") + v + QLatin1Char('|'));
            };
            // The second test finds a control listed under its label: element GNOS matches the row
            // with key "|GNOS_|".
            if (!ir(e.vards) && !ir(e.vards + QLatin1Char('_'))) continue;
            // The handler is called directly below, because a row that is ticked already raises no
            // change. Without the flag a newly ticked row would run it twice, once by the signal
            // and once by the call.
            m_ielade = true;
            it->setCheckState(Qt::Checked);
            m_ielade = false;
            chkLaukuSaraksts->setCurrentItem(it);
            chkLaukuSarakstsClickCheck(it);
        }
    // only the values above 0 are applied
    for (const KartesElementaVieta& e : el)
        if (auto* k = tabNovietojums->findChild<QWidget*>(e.vards, Qt::FindDirectChildrenOnly)) {
            // A missing value counts as 0, so that coordinate or size stays as copied from the
            // card. Each call changes one value and reads the other back from the copy.
            if (e.kreisi.value_or(0) > 0) k->move(*e.kreisi, k->y());
            if (e.augsa.value_or(0) > 0) k->move(k->x(), *e.augsa);
            if (e.augstums.value_or(0) > 0) k->resize(k->width(), *e.augstums);
            if (e.platums.value_or(0) > 0) k->resize(*e.platums, k->height());
        }
}

// The layout is saved before the goods window is told to apply its view settings, so the database
// and the session already hold the new text by then.
void Tn_klprecViewSetup::btRefreshClick() {
    SaglabatIzkartojumu();
    Preces->PielietotSkatuIestatijumus();
}

// Creates the window on the first call and returns the same one afterwards; a later call's owner
// is not used while it exists. The destroyed handler clears the pointer, so a call after the
// window is gone builds a new one instead of returning a dangling pointer.
Tn_klprecViewSetup* GetN_klprecViewSetup(Tn_klprec* owner) {
    if (!n_klprecViewSetup) {
        n_klprecViewSetup = new Tn_klprecViewSetup(owner, owner->Sesija);
        QObject::connect(n_klprecViewSetup, &QObject::destroyed, [] { n_klprecViewSetup = nullptr; });
    }
    return n_klprecViewSetup;
}
