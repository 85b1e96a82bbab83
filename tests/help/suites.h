#pragma once
#include <QObject>
#include <memory>

std::unique_ptr<QObject> makePagesTest();
std::unique_ptr<QObject> makeHelpWindowTest();
std::unique_ptr<QObject> makeExamplesTest();
std::unique_ptr<QObject> makeDialogHelpTest();
