#pragma once

#include <string>
#include <vector>

class VorlithClass;

// Questions about a model class's declared properties, by class name. Answers are computed once
// per class and kept for the life of the process.
class VorlithRuntimeHelper {
public:
    // Own properties in declaration order, then the base's; empty for Vorlith and unknown names.
    static const std::vector<std::string>& propertyNames(const std::string& className);
    static bool isPropertyReadOnly(const std::string& className, const std::string& propertyName);
    // The model class an object property is declared with, searched
    // in the class and then its bases; empty when the property holds no model objects.
    static std::string propertyClassForPropertyName(const std::string& propertyName, const std::string& className);
    // The "<name>_class" answer of an array property: "dictionary", a model class name, or empty.
    static std::string elementClassForPropertyName(const std::string& propertyName, const std::string& className);
};
