#pragma once
// The test objects of this executable; main runs them one after the other.
#include <QObject>
#include <memory>

std::unique_ptr<QObject> makeTableFilesTest();
std::unique_ptr<QObject> makeTableWindowTest();
std::unique_ptr<QObject> makeExportsTest();
std::unique_ptr<QObject> makeStoreDataTest();
std::unique_ptr<QObject> makeRunTableTest();
