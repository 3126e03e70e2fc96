"""Writes every layout file of the diary, search, photo-service and message screens:
python3 tools/layouts/make_content.py"""
import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
for module in ["content_diaries", "content_services"]:
    importlib.import_module(module)
