#pragma once
#include "platform/ui/Form.h"
#include <QList>

class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidgetItem;
class QWidget;
namespace db {
class Connection;
}
namespace ui {
class Tree;
}

// "Projektu finansu vadība": the firm's projects as a tree, and the payments and orders attached to
// them. Made on first use and kept; not modal.
class TProjektuFinVadiba : public ui::Form {
public:
    explicit TProjektuFinVadiba(QWidget* owner);
    ~TProjektuFinVadiba() override;

    void IeladetProjektuKoku();
    void IestatitPogas();
    void AtjaunotProjektaNosaukumu();
    // Recomputes the selected project's side of the first tab.
    void ParrekinatProjektu();
    // The selected project's key; 0 when none.
    qint64 TekosaisProjekts() const;

    void btNewClick();
    void btNewSubClick();
    void btEditClick();
    void btDeleteClick();
    // A node dropped on another node's text or indentation.
    void trProjektiEndDrag(QTreeWidgetItem* vilktais, QTreeWidgetItem* merkis, bool uzTeksta);

    QTabWidget* PageControl1 = nullptr;
    QWidget* tsProjekti = nullptr;
    QWidget* tsIzmaksuPiesaiste = nullptr;
    ui::Tree* trProjekti = nullptr;
    QPushButton* btNew = nullptr;
    QPushButton* btNewSub = nullptr;
    QPushButton* btEdit = nullptr;
    QPushButton* btDelete = nullptr;
    QPushButton* btPrintProjekts = nullptr;
    QDateEdit* DatumsNo = nullptr;
    QDateEdit* DatumsLidz = nullptr;
    QDateEdit* PiesaisteDatumsNo = nullptr;
    QDateEdit* PiesaisteDatumsLidz = nullptr;
    QLabel* lbAktivsPabeigts = nullptr;
    QLabel* lbPieskIzmaksa = nullptr;
    QLabel* lbUzcenojums = nullptr;

    bool DrikstLabot = false, DrikstJaunu = false, DrikstDzest = false;
    // The selected project and its descendants, as the report reads them.
    QList<qint64> ProjektaSaraksts;

protected:
    void created() override;
    void activated() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    db::Connection& c() const;
    void raditKarti(qint64 isn, QTreeWidgetItem* mezgls);
    QTreeWidgetItem* jaunsMezgls(qint64 isn, qint64 vecaks, const QString& nosaukums, QTreeWidgetItem* zem);
};

TProjektuFinVadiba* GetProjektuFinVadiba(QWidget* owner);
extern TProjektuFinVadiba* ProjektuFinVadiba;
