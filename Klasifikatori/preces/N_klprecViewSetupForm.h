#pragma once
#include "platform/ui/Form.h"
#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QSet>

class TMainFormDati;

class QAction;
class QCheckBox;
class QMenu;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class Tn_klprec;

// "Lauka novietojums": the exact position of one design copy.
class Tn_klprecViewControlSetup : public ui::Form {
public:
    explicit Tn_klprecViewControlSetup(QWidget* owner);
    QLineEdit *edLeft, *edTop, *edWidth, *edHeight;
};

// "Datu ievada loga iestatīšana": the goods card layout designer. Page check boxes, the checklist of
// card controls, and the design surface where a copy of each ticked control is dragged (Shift: sized)
// or positioned exactly. "Atjaunot pamata ekrānā" stores the layout and applies it to the card.
class Tn_klprecViewSetup : public ui::Form {
public:
    Tn_klprecViewSetup(Tn_klprec* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    Tn_klprec* Preces;
    QTabWidget* Lapas = nullptr;
    QListWidget* chkLaukuSaraksts = nullptr;
    QWidget* tabNovietojums = nullptr;
    QHash<QString, QCheckBox*> LapuRutinas; // by the page flag's name
    Tn_klprecViewControlSetup* n_klprecViewControlSetup = nullptr;
    // the design copies' pop-up menu; "Iestatīt" works on the copy it was opened on
    QMenu* popSetup = nullptr;
    QAction* Iestatt1 = nullptr;

    void PievienotLapasElementus(QWidget* konteiners, const QString& grupa);
    void chkLaukuSarakstsClickCheck(QListWidgetItem* i);
    bool RaditVaiNonemtElementu(QWidget* lapa, const QString& grupa, bool radit, const QString& vards);
    void KopetElementu(QWidget* avots);
    void Iestatt1Click(QWidget* kopija);
    QString SaglabatIzkartojumu();
    void IeladetIzkartojumu();
    void btRefreshClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* lapa(const QString& vards) const;
    QSet<QString> m_redzetie;
    // Design copies made so far per kind; each kind has 100, never given back.
    int m_kopijas[11] = {};
    int kopijasVeids(QWidget* avots) const;
    bool m_velk = false;
    QPoint m_pedejais;
    bool m_ielade = false;
    QPointer<QWidget> m_merkis;
};

Tn_klprecViewSetup* GetN_klprecViewSetup(Tn_klprec* owner);
