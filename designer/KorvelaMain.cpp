/*
 * Runs one job over a data file and then ends. Palaist builds a form it does not show and an event
 * loop; the form's Darbs loads the records and goes on to the layout editor, a PDF export or a
 * preview, depending on which arguments are empty. Problems are told in message boxes, and Darbs
 * leaves through beigt, which calls the end callback or quits the application. The callback has to
 * be set before the job starts.
 */
#include "designer/KorvelaMain.h"
#include "designer/Aizpildisana.h"
#include "designer/Redaktors.h"
#include "designer/Tulkosana.h"
#include "platform/core/Error.h"
#include "platform/core/Texts.h"
#include "platform/report/Layout.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace korvela {

// Positions are fixed, so an argument that is just the minus sign gives an empty value and keeps
// the later ones in place. The quotes go only as a pair: -"a b.xml" becomes a b.xml, while a lone
// quote stays.
Argumenti LasitArgumentus(const QStringList& a) {
    auto vertiba = [&](int i) {
        if (i >= a.size()) return QString();
        QString v = a[i].mid(1);
        if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
            v = v.mid(1, v.size() - 2);
        return v;
    };
    return {vertiba(0), vertiba(1), vertiba(2), vertiba(3), vertiba(4)};
}

namespace {

// The PDF is written with Times New Roman wherever the layout set Arial.
void ArialKaTimes(rep::Report& r) {
    auto pec = [](rep::Band& b) {
        for (const auto& e : b.elements())
            if (e->font.family().compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
                e->font.setFamily(QStringLiteral("Times New Roman"));
    };
    for (const auto& b : r.bands()) {
        for (rep::Band* x = b.get(); x; x = x->child())
            pec(*x);
    }
}

} // namespace

int Palaist(const QStringList& argumenti) {
    // Declared outside the block because the form's end callback refers to it, so it must outlive
    // the form.
    QEventLoop cilpa;
    {
        TKorvelaMain forma(argumenti);
        forma.setBeigas([&cilpa] { cilpa.quit(); });
        // Queued, not called: quit has no effect on a loop that is not running yet, so a job that
        // ended before exec would leave exec waiting for good.
        QTimer::singleShot(0, &forma, [&forma] { forma.Darbs(); });
        cilpa.exec();
    }
    return 0;
}

} // namespace korvela

TKorvelaMain::TKorvelaMain(const QStringList& argumenti, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint),
      m_arg(korvela::LasitArgumentus(argumenti)) {
    setObjectName(QStringLiteral("TKorvelaMain"));
    setWindowTitle(QStringLiteral("KorvelaMain"));
    // a button that does nothing, never shown: the form has no control of its own to offer
    m_poga = new QPushButton(this);
    m_poga->hide();
    setFixedSize(10, 10);
    const QRect ekrans = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
    move(ekrans.width() - width(), 1);
}

void TKorvelaMain::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A window can be shown more than once; the flag is set before the timer, so the job is queued
    // one time.
    if (m_sakts) return;
    m_sakts = true;
    // after the show, as the form is on the screen while the job runs
    QTimer::singleShot(0, this, [this] { Darbs(); });
}

void TKorvelaMain::Darbs() {
    // Set here as well, so that a show after a direct call does not start the job again.
    m_sakts = true;
    // the job's windows and messages speak the session's language, Qt's own buttons too
    korvela::UzstaditTulkosanu(korvela::Valoda(m_arg.valoda), m_arg.dati);
    const QFileInfo dati(m_arg.dati);
    if (m_arg.dati.isEmpty() || !dati.isFile()) {
        ui::msg().show(core::tl(QStringLiteral("TKorvelaMain"), QStringLiteral("NavDatu"),
                                QStringLiteral("XML datu fails nav atrasts ")) +
                       m_arg.dati);
        beigt();
        return;
    }
    db::MemTable tabula;
    try {
        tabula.loadFromFile(m_arg.dati);
        tabula.open();
    } catch (const core::Error& e) {
        ui::msg().show(e.message(), {}, ui::Icon::Error);
        beigt();
        return;
    }
    if (m_arg.qr2.isEmpty()) {
        TKorvelaRedaktors redaktors(tabula, this);
        redaktors.piedavatVedni();
        redaktors.showModal();
    } else if (!QFileInfo(m_arg.qr2).isFile()) {
        ui::msg().show(core::tl(QStringLiteral("TKorvelaMain"), QStringLiteral("NavIzkartojuma"),
                                QStringLiteral("QR2 ails nav atrasts ")) +
                       m_arg.qr2);
    } else {
        try {
            // Declared before izk, which keeps a plain pointer to it, so that the layout is
            // destroyed first.
            rep::DataSetRows rindas(tabula);
            auto izk = rep::loadLayout(m_arg.qr2);
            izk->rows = &rindas;
            izk->printIfEmpty = true;
            korvela::Sagatavot(*izk, tabula);
            if (!m_arg.pdf.isEmpty()) {
                korvela::ArialKaTimes(*izk);
                // no job window either, however long the run: an export shows nothing
                izk->exportFile(m_arg.pdf, rep::FileFormat::Pdf, ui::noProgress());
            } else {
                izk->previewZoom = rep::PreviewZoom::PageWidth;
                izk->preview(this);
            }
        } catch (const core::Error& e) {
            ui::msg().show(e.message(), {}, ui::Icon::Error);
        }
    }
    beigt();
}

void TKorvelaMain::beigt() {
    m_beidzies = true;
    korvela::NotiritTulkosanu();
    // Without a callback the quit is queued, so it takes effect even if the job ran before the
    // application's loop started.
    if (m_beigas)
        m_beigas();
    else
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}
