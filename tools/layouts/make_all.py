"""Writes every layout file of the orders screens: python3 tools/layouts/make_all.py"""
import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
for module in ["quick_replies", "requirement_form", "preview", "user_orders", "desks", "composition"]:
    importlib.import_module(module)
